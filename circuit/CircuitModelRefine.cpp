// The refinement that follows the fit's stages: a bounded nonlinear least-squares solve of the
// same error sum over the same window, in double precision, from the values the stages found.
#include <ceres/ceres.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "app/FrameGlobals.h"
#include "circuit/CircuitModel.h"
#include "circuit/ElementTypeTable.h"

namespace {

constexpr int kMaxIterations = 200;

std::size_t Slot(std::int32_t index)
{
    return static_cast<std::size_t>(index);
}

// Where a free parameter lives and the bounds it keeps.
struct FreeParam {
    std::size_t slot = 0;
    std::size_t param = 0;
    float lower = 0.0f;
    float upper = 0.0f;
};

// One measured point of the window: omega, its root, the measured impedance and its modulus.
struct WindowPoint {
    double omega = 0.0;
    double sqrtOmega = 0.0;
    double re = 0.0;
    double im = 0.0;
    double modulus = 0.0;
};

// The residuals (Zcalc - Zmeas)/|Zmeas| of both parts at every point of the window, for a vector
// of the free values' logarithms (values that span decades then move alike); the other
// parameters, the types and the network's reduction steps are those of the circuit when the
// refinement starts.
class WindowResiduals {
public:
    WindowResiduals(const CCircuitModel& model, std::vector<FreeParam> free, std::vector<WindowPoint> points,
                    std::int64_t& evaluations)
        : m_free(std::move(free)), m_points(std::move(points)), m_plan(model.m_reductionPlan),
          m_slotCount(std::clamp(model.m_reduceCount, 0, static_cast<std::int32_t>(CCircuitModel::kElementSlots) - 1)),
          m_evaluations(evaluations)
    {
        for (std::size_t k = 0; k <= Slot(m_slotCount); ++k) {
            const CircuitElement& element = model.m_elements[k];
            m_types[k] = k >= 3 ? element.type : 0;
            m_stored[k] = {element.zRe, element.zIm};
            for (std::size_t j = 0; j < m_values[k].size(); ++j) m_values[k][j] = element.value[j];
        }
    }

    std::size_t ResidualCount() const { return 2 * m_points.size(); }

    bool operator()(double const* const* parameters, double* residuals) const
    {
        ++m_evaluations;
        auto values = m_values;
        for (std::size_t i = 0; i < m_free.size(); ++i) values[m_free[i].slot][m_free[i].param] = std::exp(parameters[0][i]);
        std::array<ComplexValue<double>, ReductionPlan::kSlots> impedances{};
        for (std::size_t p = 0; p < m_points.size(); ++p) {
            const WindowPoint& point = m_points[p];
            for (std::size_t k = 0; k <= Slot(m_slotCount); ++k) {
                const auto formula = CCircuitModel::ElementImpedanceInDouble(m_types[k], values[k], point.omega, point.sqrtOmega);
                impedances[k] = formula ? *formula : ComplexValue<double>{m_stored[k].re, m_stored[k].im};
            }
            const ComplexValue<double> z = m_plan.Replay(impedances);
            residuals[2 * p] = (z.re - point.re) / point.modulus;
            residuals[2 * p + 1] = (z.im - point.im) / point.modulus;
        }
        return true;
    }

private:
    std::vector<FreeParam> m_free;
    std::vector<WindowPoint> m_points;
    ReductionPlan m_plan;
    std::int32_t m_slotCount;
    std::array<std::int32_t, CCircuitModel::kElementSlots> m_types{};
    std::array<ComplexValue<float>, CCircuitModel::kElementSlots> m_stored{};
    std::array<std::array<double, 3>, CCircuitModel::kElementSlots> m_values{};
    std::int64_t& m_evaluations;
};

// Lets one waiting message through after every iteration, so that Fitting Stop reaches the solver;
// a stop ends it with the best values it has.
class StopOnRequest : public ceres::IterationCallback {
public:
    explicit StopOnRequest(std::function<void()> letInterfaceRun) : m_letInterfaceRun(std::move(letInterfaceRun)) {}

    ceres::CallbackReturnType operator()(const ceres::IterationSummary&) override
    {
        m_letInterfaceRun();
        return g_circuitFitStop != 0 ? ceres::SOLVER_TERMINATE_SUCCESSFULLY : ceres::SOLVER_CONTINUE;
    }

private:
    std::function<void()> m_letInterfaceRun;
};

}  // namespace

float CCircuitModel::RefineFreeValues(plat::DrawContext& dc)
{
    const float start = EvaluateWindow();
    if (!m_reductionPlan.Usable() || start >= kUnusableError || g_circuitFitStop != 0) return start;

    std::vector<FreeParam> free;
    std::vector<double> x;
    ForEachFreeParam([&](std::size_t k, CircuitElement& element, std::size_t j) {
        if (j >= 3) return;
        const auto& table = ElementTypeTable();
        const bool known = element.type >= 1 && element.type <= static_cast<std::int32_t>(table.size());
        const ElementTypeDefaults* row = known ? &table[Slot(element.type - 1)] : nullptr;
        const float lower = row != nullptr ? row->lower[j] : element.lower[j];
        const float upper = row != nullptr ? row->upper[j] : element.upper[j];
        if (!(lower > 0.0f && lower < upper)) return;
        free.push_back({k, j, lower, upper});
        x.push_back(std::log(static_cast<double>(std::clamp(element.value[j], lower, upper))));
    });
    if (free.empty()) return start;

    std::vector<WindowPoint> points;
    for (std::int32_t i = std::max(m_fitFirst, 0); i < std::min(m_fitLast, m_pointCount); ++i) {
        const auto p = Slot(i);
        const double omega = m_omega[p];
        points.push_back({omega, std::sqrt(omega), m_measZRe[p], m_measZIm[p], std::sqrt(static_cast<double>(m_weight[p]))});
    }

    WindowResiduals residuals(*this, free, std::move(points), m_fitEvaluations);
    ceres::Problem problem;
    auto* cost = new ceres::DynamicNumericDiffCostFunction<WindowResiduals, ceres::CENTRAL>(&residuals, ceres::DO_NOT_TAKE_OWNERSHIP);
    cost->AddParameterBlock(static_cast<int>(x.size()));
    cost->SetNumResiduals(static_cast<int>(residuals.ResidualCount()));
    problem.AddResidualBlock(cost, nullptr, x.data());
    for (std::size_t i = 0; i < free.size(); ++i) {
        problem.SetParameterLowerBound(x.data(), static_cast<int>(i), std::log(static_cast<double>(free[i].lower)));
        problem.SetParameterUpperBound(x.data(), static_cast<int>(i), std::log(static_cast<double>(free[i].upper)));
    }
    StopOnRequest stop([&dc] { LetInterfaceRun(dc); });
    ceres::Solver::Options options;
    options.linear_solver_type = ceres::DENSE_QR;
    options.max_num_iterations = kMaxIterations;
    options.function_tolerance = 1e-14;
    options.parameter_tolerance = 1e-14;
    options.gradient_tolerance = 1e-20;
    options.num_threads = 1;
    options.logging_type = ceres::SILENT;
    options.callbacks.push_back(&stop);
    ceres::Solver::Summary summary;
    ceres::Solve(options, &problem, &summary);

    for (std::size_t i = 0; i < free.size(); ++i) {
        m_elements[free[i].slot].value[free[i].param] = std::clamp(static_cast<float>(std::exp(x[i])), free[i].lower, free[i].upper);
    }
    return EvaluateWindow();
}
