#pragma once

#include <span>

#include "series/KuSeriesSet.h"
#include "series/SecondGroupFrame.h"
#include "series/SecondGroupScales.h"
#include "series/SeriesNormaliser.h"

// What a series hands the methods of its record: its edit table, its normaliser steps, the scales of
// both channels and its warning routine.
template <const auto& Edit, const auto& Steps, const series::ChannelScale& Scale1, const series::ChannelScale& Scale2,
          void (*WarnRoutine)(int)>
struct KuSeriesTables {
    static constexpr const auto& kEdit = Edit;
    static constexpr const auto& kNormaliser = Steps;
    static constexpr const series::ChannelScale& kScale1 = Scale1;
    static constexpr const series::ChannelScale& kScale2 = Scale2;
    static void Warn(int code)
    {
        WarnRoutine(code);
    }
};

// The methods of the Ku C and Ku D record, defined once over the series' tables (`Series` derives
// from `KuSeriesTables`). Included only by the source file that instantiates a series.
template <class Series>
int KuSeriesSet<Series>::EditParameters()
{
    return series::second::EditParameters(*this, Series::kEdit, series::second::UnknownTechnique::GoOn);
}

template <class Series>
void KuSeriesSet<Series>::NormalizeParameters()
{
    series::Normalise<KuSeriesSet>(*this, std::span<const series::NormaliserStep<KuSeriesSet>>(Series::kNormaliser));
}

template <class Series>
void KuSeriesSet<Series>::SensitivityToIndex1()
{
    series::SensitivityToIndex(Series::kScale1, technique, sensitivity, sensIndex);
}

template <class Series>
void KuSeriesSet<Series>::SensitivityToIndex2()
{
    series::SensitivityToIndex(Series::kScale2, technique, sensitivity2, sens2Index);
}

template <class Series>
void KuSeriesSet<Series>::ShowParamWarning(int code) const
{
    Series::Warn(code);
}
