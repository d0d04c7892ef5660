// What the circuit editor hands to the document after each of its paints: the date, time and
// instrument identity always; a simulated or fitted curve and the circuit tables when one waits.
#include <algorithm>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "platform/BinaryExchange.h"
#include "platform/Clock.h"

namespace {

void StampRun(ExperimentParams& params, const plat::LocalDateTime& now, std::int32_t model, std::int32_t edition)
{
    params.runYear = now.year;
    params.runMonth = now.month;
    params.runDay = now.day;
    params.runHour = now.hour;
    params.runMinute = now.minute;
    params.runSecond = now.second;
    params.runResultA = model;
    params.runResultB = edition;
}

template <std::size_t N, class Record, class Exchange>
std::array<std::uint8_t, N> RecordBytes(const Record& record, Exchange exchange)
{
    plat::BinaryExchange io;
    Record copy = record;
    exchange(io, copy);
    std::array<std::uint8_t, N> bytes{};
    std::copy_n(io.Bytes().begin(), std::min(N, io.Bytes().size()), bytes.begin());
    return bytes;
}

// Stores value i of a curve where the array has room for it.
void Put(DataArray& array, std::size_t index, float value)
{
    if (index < array.size()) array[index] = value;
}

}  // namespace

void CIzDoc::TakeCircuitResults()
{
    const plat::LocalDateTime now = plat::CurrentClock().LocalTime();
    StampRun(m_params, now, m_modelNumber, g_modelExt);
    StampRun(m_dataParams, now, m_modelNumber, g_modelExt);
    m_params.instrumentCode = g_instrumentCode;
    m_params.programVersion = g_programVersion;
    CCircuitModel& c = m_circuit;
    const std::int32_t state = c.m_resultState;
    if (state != CCircuitModel::kSimulatedCurve && state != CCircuitModel::kFittedCurve) return;

    m_params.srcSimulation = 1;
    m_impTableCount = {c.m_elementCount, c.m_wireCount};
    // Whole element records where the document keeps them, the first 216 bytes in the table.
    for (std::size_t i = 1; i < CCircuitModel::kElementSlots; ++i) {
        const auto whole = RecordBytes<276>(c.m_elements[i], ExchangeCircuitElement);
        m_storedCircuit.elements[i] = whole;
        std::copy_n(whole.begin(), m_impTableA[i].size(), m_impTableA[i].begin());
    }
    for (std::size_t w = 0; w < CCircuitModel::kWireSlots; ++w) {
        m_impTableB[w] = RecordBytes<180>(c.m_wires[w], ExchangeCircuitWire);
    }
    c.m_resultState = 0;
    const std::size_t n = static_cast<std::size_t>(std::clamp(c.m_dataCount, 0, static_cast<std::int32_t>(CCircuitModel::kMaxGridPoints)));
    m_params.pointCount = static_cast<std::int32_t>(n);
    if (state == CCircuitModel::kSimulatedCurve) {
        m_params.srcFitted = 0;
        for (std::size_t i = 0; i < n; ++i) {
            Put(m_xRaw, i, c.m_dataFreq[i]);
            Put(m_yRaw, i, c.m_dataZre[i]);
            Put(m_yRaw, n + i, c.m_dataZim[i]);
        }
        for (ExperimentParams* params : {&m_params, &m_dataParams}) {
            params->highFreq = c.m_highFreq;
            params->lowFreq = c.m_lowFreq;
            params->impParamA = static_cast<float>(c.m_pointsPerDecade);
        }
    } else {
        m_params.srcFitted = 1;
        const std::size_t fitted = CCircuitModel::kMaxGridPoints;
        for (std::size_t i = 0; i < n; ++i) {
            Put(m_xRaw, 2 * n + i, c.m_dataFreq[fitted + i]);
            Put(m_yRaw, 2 * n + i, c.m_dataZre[fitted + i]);
            Put(m_yRaw, 3 * n + i, c.m_dataZim[fitted + i]);
        }
    }
    // The new curve is the present data: the header and the display follow it.
    CopyParamsToHeader();
    m_dataSaved = 0;
    PreparePlotData();
}
