#include "circuit/CircuitDialogs.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

using Field = plat::DialogField<CircuitDialogMembers>;

Field ValueField(const CircuitValueField& value)
{
    switch (value.slot) {
    case 0:
        return Field::Real<&CircuitDialogMembers::m_values, 0>(value.control, value.minimum, value.maximum);
    case 1:
        return Field::Real<&CircuitDialogMembers::m_values, 1>(value.control, value.minimum, value.maximum);
    default:
        return Field::Real<&CircuitDialogMembers::m_values, 2>(value.control, value.minimum, value.maximum);
    }
}

Field FixField(const CircuitValueField& value)
{
    switch (value.slot) {
    case 0:
        return Field::Check<&CircuitDialogMembers::m_fixed, 0>(value.fixControl);
    case 1:
        return Field::Check<&CircuitDialogMembers::m_fixed, 1>(value.fixControl);
    default:
        return Field::Check<&CircuitDialogMembers::m_fixed, 2>(value.fixControl);
    }
}

// A row's exchange: the name, the values in the row's order, then the "Fix" boxes.
struct BuiltDescriptor {
    explicit BuiltDescriptor(const CircuitDialogRow& row)
        : descriptor{CircuitDialogTemplate(row), {}}
    {
        fields.push_back(Field::Text<&CircuitDialogMembers::m_name>(kIdcCircuitName, row.nameLimit));
        for (std::size_t f = 0; f < row.fieldCount; ++f) fields.push_back(ValueField(row.fields[f]));
        for (std::size_t f = 0; f < row.fieldCount; ++f) {
            if (row.fields[f].fixControl != 0) fields.push_back(FixField(row.fields[f]));
        }
        descriptor.fields = fields;
    }
    BuiltDescriptor(const BuiltDescriptor&) = delete;
    BuiltDescriptor& operator=(const BuiltDescriptor&) = delete;

    std::vector<Field> fields;
    TechniqueDescriptor<CircuitDialogMembers> descriptor;
};

const TechniqueDescriptor<CircuitDialogMembers>& DescriptorOf(const CircuitDialogRow& row)
{
    static const auto built = [] {
        std::map<int, std::unique_ptr<BuiltDescriptor>> all;
        for (const CircuitDialogRow& each : CircuitElementDialogRows())
            all.emplace(each.templateId, std::make_unique<BuiltDescriptor>(each));
        for (const CircuitDialogRow& each : CircuitFitDialogRows())
            all.emplace(each.templateId, std::make_unique<BuiltDescriptor>(each));
        return all;
    }();
    return built.at(row.templateId)->descriptor;
}

using SimParamField = plat::DialogField<SimParamMembers>;
const SimParamField kSimParamFields[] = {
    SimParamField::Real<&SimParamMembers::m_highFreq>(kIdcSimHighFreq, 1e-5, 1e8),
    SimParamField::Real<&SimParamMembers::m_lowFreq>(kIdcSimLowFreq, 1e-5, 1e8),
    SimParamField::Integer<&SimParamMembers::m_pointsPerDecade>(kIdcSimPointsPerDecade, 2, 200),
};
const TechniqueDescriptor<SimParamMembers> kSimParam{SimParamTemplate(), kSimParamFields};

}  // namespace

CircuitParamDialog::CircuitParamDialog(const CircuitDialogRow& row) : TechniqueDialog(DescriptorOf(row)) {}

const CircuitDialogRow& CircuitParamDialog::RowOfType(std::int32_t type)
{
    const auto& rows = CircuitElementDialogRows();
    return rows[static_cast<std::size_t>(std::clamp(type, 1, static_cast<std::int32_t>(rows.size())) - 1)];
}

CSIPar::CSIPar() : TechniqueDialog(kSimParam) {}
