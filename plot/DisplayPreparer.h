#pragma once

#include <cstddef>
#include <cstdint>

#include "plot/PlotDataContext.h"

// Turns the raw arrays of the present data into the display arrays that the view draws: refreshes
// the display settings of the header from the set-up, copies the raw data, applies the transform of
// the technique and plot kind, and leaves the index range to draw in the header. Each call starts
// again from the raw arrays, so calling it twice gives the same display.
class CDisplayPreparer {
public:
    explicit CDisplayPreparer(PlotDataContext& context);

    // The document's PreparePlotData.
    void Prepare();

private:
    enum class Group { Sweep, Step, Spectral, Impedance, Potentiometric, None };
    static Group GroupOf(std::int32_t technique, std::int32_t secmMode);

    void RefreshHeader();
    void CopyRawBlock(std::size_t block);
    void SetRange(std::size_t from, std::size_t to);
    void TwoPlot() { m_ctx.displayMode = 3; }
    // Points of a block that fit the arrays: at most n.
    std::size_t Fit(std::size_t block) const;
    std::size_t Fit(std::size_t block, std::size_t count) const;

    // Rules shared by the groups.
    void SecondChannelSelection();
    void DensityFromRaw(std::size_t from, std::size_t to);
    void DensityOnDisplay(std::size_t from, std::size_t to);
    void DensityOverDisplayRangeFromRaw();
    void DensityOverDisplayRangeOnDisplay();
    void RunningCharge();
    void MassOfBlock1();

    // Sweep and pulse voltammetry.
    void PrepareSweep();
    void PrepareTafel();
    void PrepareSquareWave();
    void PrepareDifferentialPulseAmperometry();
    void PrepareTriplePulseAmperometry();
    void PrepareDoubleDifferentialPulseAmperometry();

    // Step, time-base and auxiliary-channel techniques.
    void PrepareStepGroup(std::int32_t technique);
    void PrepareChronoamperometry();
    void PrepareCottrell();
    void PrepareChronocoulometry();
    void PrepareAmperometricCurve();
    void PrepareBulkElectrolysis();
    void PrepareProbeApproach();
    void PrepareProbeScan();
    void PrepareSweepStep();
    void SweepStepTime(bool copyToBlock1);
    void MoveSegments(std::size_t firstSegment);
    void PrepareMicrobalance();
    void PrepareSpecialStep();
    void PrepareSurfaceInterrogation();

    PlotDataContext& m_ctx;
    ExperimentParams& m_setup;
    ExperimentParams& m_header;
    std::size_t m_n = 0;
    std::size_t m_capacity = 0;
    float m_massFactor = 0.0f;
};
