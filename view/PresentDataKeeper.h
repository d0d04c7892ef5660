#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/ExperimentParams.h"

class CIzDoc;

// The present data as a paint found them, for the displays that read other data into the present
// arrays while they draw (chosen files, a second signal, the channels): the header, and the
// points of an analysis plot, which no file holds. Restore puts the header back, rebuilds the
// display arrays from the raw arrays and puts the analysis plot's points back.
class PresentDataKeeper {
public:
    explicit PresentDataKeeper(CIzDoc& doc);
    PresentDataKeeper(const PresentDataKeeper&) = delete;
    PresentDataKeeper& operator=(const PresentDataKeeper&) = delete;

    void Restore();

private:
    CIzDoc& m_doc;
    ExperimentParams m_header;
    std::array<std::string, 8> m_texts;
    std::string m_text8;
    std::string m_refElectrode;
    std::vector<float> m_analysisX;
    std::vector<float> m_analysisY;
};
