#pragma once

#include <span>
#include <string>
#include <type_traits>

#include "platform/DataExchange.h"
#include "platform/DialogControl.h"

namespace plat {

enum class FieldKind { Real, Integer, Text, Check, Selection, Radio, ScrollPosition };

// One row of a dialog's exchange table: a control bound to a member of the dialog class D (or an
// element of a member array), checked by the compiler. A table replaces a hand-written
// DoDataExchange:
//
//   using Field = plat::DialogField<CCvZoA>;
//   const Field kCvZoAFields[] = {
//       Field::Real<&CCvZoA::m_initE>(134, -5, 5),
//       Field::Selection<&CCvZoA::m_initPolarity>(436),
//       Field::Integer<&CCvZoA::m_sweepSegments>(128, 1, 1000000),
//       Field::Real<&CSsf::m_stepInitE, 0>(1070, -5, 5),   // element 0 of an array member
//   };
//   void CCvZoA::DoDataExchange(plat::DataExchange& dx) { plat::ExchangeFields(dx, *this, kCvZoAFields); }
//
// Bounds are given as double and converted to the member's type before the comparison, so a float
// member is checked against float bounds.
template <class D>
class DialogField {
public:
    template <auto Member, int Index = -1>
    static constexpr DialogField Real(int controlId)
    {
        return DialogField(FieldKind::Real, controlId, &ExchangeReal<Member, Index>, &Value<Member, Index>);
    }
    template <auto Member, int Index = -1>
    static constexpr DialogField Real(int controlId, double minimum, double maximum)
    {
        return DialogField(FieldKind::Real, controlId, &ExchangeReal<Member, Index>, &Value<Member, Index>, true,
                           minimum, maximum, &OutOfRange<Member, Index>);
    }
    template <auto Member, int Index = -1>
    static constexpr DialogField Integer(int controlId)
    {
        return DialogField(FieldKind::Integer, controlId, &ExchangeInteger<Member, Index>, &Value<Member, Index>);
    }
    template <auto Member, int Index = -1>
    static constexpr DialogField Integer(int controlId, int minimum, int maximum)
    {
        return DialogField(FieldKind::Integer, controlId, &ExchangeInteger<Member, Index>, &Value<Member, Index>,
                           true, minimum, maximum, &OutOfRange<Member, Index>);
    }
    template <auto Member, int Index = -1>
    static constexpr DialogField Text(int controlId)
    {
        return DialogField(FieldKind::Text, controlId, &ExchangeText<Member, Index>, &Value<Member, Index>);
    }
    template <auto Member, int Index = -1>
    static constexpr DialogField Text(int controlId, int maxCharacters)
    {
        return DialogField(FieldKind::Text, controlId, &ExchangeText<Member, Index>, &Value<Member, Index>, true, 0,
                           maxCharacters);
    }
    template <auto Member, int Index = -1>
    static constexpr DialogField Check(int controlId)
    {
        return DialogField(FieldKind::Check, controlId, &ExchangeCheck<Member, Index>, &Value<Member, Index>);
    }
    template <auto Member, int Index = -1>
    static constexpr DialogField Selection(int controlId)
    {
        return DialogField(FieldKind::Selection, controlId, &ExchangeSelection<Member, Index>, &Value<Member, Index>);
    }
    template <auto Member, int Index = -1>
    static constexpr DialogField Radio(int firstControlId)
    {
        return DialogField(FieldKind::Radio, firstControlId, &ExchangeRadio<Member, Index>, &Value<Member, Index>);
    }
    template <auto Member, int Index = -1>
    static constexpr DialogField ScrollPosition(int controlId)
    {
        return DialogField(FieldKind::ScrollPosition, controlId, &ExchangeScroll<Member, Index>, &Value<Member, Index>);
    }

    void Exchange(DataExchange& exchange, D& dialog) const { m_exchange(exchange, dialog, *this); }

    FieldKind Kind() const { return m_kind; }
    int ControlId() const { return m_controlId; }  // the first button of a radio group
    bool Bounded() const { return m_bounded; }
    double Minimum() const { return m_minimum; }
    double Maximum() const { return m_maximum; }  // of a text: the most characters
    // The bound member's value as a number; of a text, its length in characters.
    double Value(const D& dialog) const { return m_value(dialog); }
    // The prompt OK would give for the member's present value of a bounded number field, as if it
    // had been typed; empty when the value lies within the bounds or the field has none.
    std::string OutOfRangePrompt(const D& dialog) const
    {
        return m_outOfRange != nullptr ? m_outOfRange(dialog, *this) : std::string();
    }

private:
    using Exchanger = void (*)(DataExchange&, D&, const DialogField&);
    using Reader = double (*)(const D&);
    using RangeCheck = std::string (*)(const D&, const DialogField&);

    constexpr DialogField(FieldKind kind, int controlId, Exchanger exchange, Reader value, bool bounded = false,
                          double minimum = 0, double maximum = 0, RangeCheck outOfRange = nullptr)
        : m_kind(kind), m_controlId(controlId), m_exchange(exchange), m_value(value), m_outOfRange(outOfRange),
          m_bounded(bounded), m_minimum(minimum), m_maximum(maximum)
    {
    }

    // Compared in the member's own type, as the exchange compares what is typed; NaN is outside.
    template <auto Member, int Index>
    static std::string OutOfRange(const D& dialog, const DialogField& field)
    {
        const auto& value = Place<Member, Index>(dialog);
        using Number = std::remove_cvref_t<decltype(value)>;
        const auto minimum = static_cast<Number>(field.m_minimum);
        const auto maximum = static_cast<Number>(field.m_maximum);
        if (value >= minimum && value <= maximum) {
            return {};
        }
        return DataExchange::RangePrompt(minimum, maximum);
    }

    template <auto Member, int Index>
    static auto& Place(D& dialog)
    {
        if constexpr (Index < 0) {
            return dialog.*Member;
        } else {
            return (dialog.*Member)[Index];
        }
    }

    template <auto Member, int Index>
    static const auto& Place(const D& dialog)
    {
        if constexpr (Index < 0) {
            return dialog.*Member;
        } else {
            return (dialog.*Member)[Index];
        }
    }

    template <auto Member, int Index>
    static double Value(const D& dialog)
    {
        const auto& value = Place<Member, Index>(dialog);
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::string>) {
            return CharacterCount(value);
        } else {
            return static_cast<double>(value);
        }
    }

    template <auto Member, int Index>
    static void ExchangeReal(DataExchange& exchange, D& dialog, const DialogField& field)
    {
        auto& value = Place<Member, Index>(dialog);
        using Number = std::remove_reference_t<decltype(value)>;
        static_assert(std::is_floating_point_v<Number>, "Real binds a float or double member");
        if (field.m_bounded) {
            exchange.Real(field.m_controlId, value, static_cast<Number>(field.m_minimum),
                          static_cast<Number>(field.m_maximum));
        } else {
            exchange.Real(field.m_controlId, value);
        }
    }

    template <auto Member, int Index>
    static void ExchangeInteger(DataExchange& exchange, D& dialog, const DialogField& field)
    {
        auto& value = Place<Member, Index>(dialog);
        // A count written "%ld" elsewhere is still a 32-bit integer here: a wider member would take
        // values the dialog cannot show or check.
        static_assert(std::is_same_v<std::remove_reference_t<decltype(value)>, int>, "Integer binds an int member");
        if (field.m_bounded) {
            exchange.Integer(field.m_controlId, value, static_cast<int>(field.m_minimum),
                             static_cast<int>(field.m_maximum));
        } else {
            exchange.Integer(field.m_controlId, value);
        }
    }

    template <auto Member, int Index>
    static void ExchangeText(DataExchange& exchange, D& dialog, const DialogField& field)
    {
        std::string& value = Place<Member, Index>(dialog);
        if (field.m_bounded) {
            exchange.Text(field.m_controlId, value, static_cast<int>(field.m_maximum));
        } else {
            exchange.Text(field.m_controlId, value);
        }
    }

    template <auto Member, int Index>
    static void ExchangeCheck(DataExchange& exchange, D& dialog, const DialogField& field)
    {
        exchange.Check(field.m_controlId, Place<Member, Index>(dialog));
    }

    template <auto Member, int Index>
    static void ExchangeSelection(DataExchange& exchange, D& dialog, const DialogField& field)
    {
        exchange.Selection(field.m_controlId, Place<Member, Index>(dialog));
    }

    template <auto Member, int Index>
    static void ExchangeRadio(DataExchange& exchange, D& dialog, const DialogField& field)
    {
        exchange.Radio(field.m_controlId, Place<Member, Index>(dialog));
    }

    template <auto Member, int Index>
    static void ExchangeScroll(DataExchange& exchange, D& dialog, const DialogField& field)
    {
        exchange.ScrollPosition(field.m_controlId, Place<Member, Index>(dialog));
    }

    FieldKind m_kind;
    int m_controlId;
    Exchanger m_exchange;
    Reader m_value;
    RangeCheck m_outOfRange;
    bool m_bounded;
    double m_minimum;
    double m_maximum;
};

// Exchanges every field of the table in order (stopping, as DataExchange does, at the first refusal).
template <class D>
void ExchangeFields(DataExchange& exchange, D& dialog, std::span<const DialogField<std::type_identity_t<D>>> fields)
{
    for (const DialogField<D>& field : fields) {
        field.Exchange(exchange, dialog);
    }
}

}  // namespace plat
