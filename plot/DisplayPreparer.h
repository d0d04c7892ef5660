#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "plot/PlotDataContext.h"

class CDataEngine;

// Turns data into the display arrays that the view draws, with the transform of the technique and
// plot kind, and leaves the index range to draw in the header. One set of transforms serves two
// drivers that differ only in where they read:
// - Prepare (the document's PreparePlotData): the present data, read from the raw arrays and the
//   set-up; each call starts again from the raw arrays, so calling it twice gives the same display.
// - PrepareLoaded (PrepareLoadedPlotData): another file's data, already in the display arrays and the
//   header, transformed in place; values are read from a snapshot taken when the call begins.
// Counts come from headers, so every transform first checks that the values it reads and writes fit
// the arrays, and otherwise leaves the copy.
class CDisplayPreparer {
public:
    explicit CDisplayPreparer(PlotDataContext& context);

    void Prepare();
    // Prepare for display arrays that hold the raw arrays' values already (a load's staged copies):
    // the raw values are not copied over them again before the transform.
    void PrepareOverRawCopies();
    void PrepareLoaded();

private:
    enum class Group { Sweep, Step, Spectral, Impedance, Potentiometric, None };
    static Group GroupOf(std::int32_t technique, std::int32_t secmMode);

    void Begin(bool loaded);
    void Dispatch();
    void ClampRange();
    std::size_t PointsThatFit(std::int32_t pointCount) const;
    // Leading values of the arrays that the technique's transform reads and writes.
    std::int64_t ValuesInUse() const;
    std::int64_t SpectralValuesInUse() const;
    std::int64_t PotentiometricValuesInUse() const;
    void TakeSnapshot(std::size_t values);

    // The record that set-up values are read from: the set-up, or the header for loaded data.
    const ExperimentParams& Rec() const { return *m_record; }
    void RefreshHeader();
    void CopyRawBlock(std::size_t block);
    // The copy of a block before the transform, left out where the display holds the raw values.
    void StartFromRawBlock(std::size_t block);
    void CopyRawValues(std::size_t from, std::size_t to);
    void SetRange(std::size_t from, std::size_t to);
    void TwoPlot() { m_ctx.displayMode = 3; }
    // Points of a block that fit the arrays: at most n.
    std::size_t Fit(std::size_t block) const;
    std::size_t Fit(std::size_t block, std::size_t count) const;
    std::size_t ExtraCount() const;

    // Rules shared by the groups.
    void SecondChannelSelection();
    void DensityFromRaw(std::size_t from, std::size_t to);
    void DensityOnDisplay(std::size_t from, std::size_t to);
    void DensityOverDisplayRangeFromRaw();
    void DensityOverDisplayRangeOnDisplay();
    void RunningCharge();
    void MassOfBlock1();
    void ThirdSignal(std::size_t auxBlock);
    void FrequencyAndThirdSignal(std::size_t auxBlock);

    // Sweep and pulse voltammetry.
    void PrepareSweepGroup(std::int32_t technique);
    void PrepareSweep();
    void PrepareTafel();
    void SelectSweepSegments();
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
    bool SweepStepTime(bool copyToBlock1);
    void MoveSegments(std::size_t firstSegment);
    void PrepareMicrobalance();
    void PrepareSpecialStep();
    void PrepareSurfaceInterrogation();

    // A.C. and spectral techniques.
    void PrepareSpectralGroup(std::int32_t technique);
    void PrepareAcVoltammetry();
    void AcChannel(std::size_t channel, std::size_t target, std::int32_t kind);
    void PrepareFourierAcVoltammetry();
    bool FourierAcUsable(std::int32_t kind) const;
    void CorrectDrift(std::size_t samples, std::size_t period);
    void PeriodEnvelope(const float* signal, std::size_t period, float xDivisor);
    void FourierAcSpectrum(CDataEngine& engine);
    void PrepareNoise();
    void NoiseSpectrum(CDataEngine& engine, std::size_t block, std::size_t count);
    void HalveNoisePoints();

    // Impedance.
    void PrepareImpedanceGroup(std::int32_t technique);
    void PrepareImpedanceScan();
    void PrepareImpedanceAtOneFrequency(float magnitudeFloor, float componentFloor, std::int32_t lastKind);

    // Potentiometric techniques.
    void PreparePotentiometricGroup(std::int32_t technique);
    void PrepareDerivative(std::int32_t kind);
    void PrepareChronopotentiometry();
    void TrackDirection(std::int32_t kind);
    void PrepareCurrentRamp();
    void PrepareOpenCircuit();
    void PrepareTaggedChronopotentiometry();
    const std::vector<std::int32_t>* Tags(std::size_t count) const;

    PlotDataContext& m_ctx;
    ExperimentParams& m_setup;
    ExperimentParams& m_header;
    const ExperimentParams* m_record = nullptr;
    bool m_loaded = false;
    bool m_displayHoldsRaw = false;
    // Where this call reads X, Y and the third signal: the raw arrays, or the snapshot of a loaded
    // file (no third signal: the loaders fill only X and Y).
    const float* m_xIn = nullptr;
    float* m_yIn = nullptr;  // written by the drift correction of one technique
    const float* m_auxIn = nullptr;
    std::vector<float> m_xSnapshot;
    std::vector<float> m_ySnapshot;
    std::size_t m_n = 0;
    std::size_t m_capacity = 0;
    float m_massFactor = 0.0f;
};
