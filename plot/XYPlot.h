#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Dialog.h"

struct XYDataFile;

// Graphics > X-Y Plot: X, Y pairs typed or pasted into a text editor, with axis titles, units, a
// header and a note; read from and saved to X-Y data files; closed by a plot button that asks for
// the points alone, as an overlay or in parallel with other X-Y files.
class CXYPlot : public plat::Dialog {
public:
    static constexpr std::int32_t kMaxPoints = 1024;
    static constexpr std::size_t kMaxEditorText = 4095;

    CXYPlot();

    std::int32_t m_linearFit = 0;
    std::string m_header;
    std::string m_note;
    std::string m_xTitle;
    std::string m_xUnit;
    std::string m_yUnit;
    std::string m_dataText;
    std::string m_yTitle;
    std::int32_t m_overlay = 0;
    std::int32_t m_parallel = 0;
    std::int32_t m_plotRequested = 0;
    std::int32_t m_signature = 0;
    std::int32_t m_version = 100;
    std::int32_t m_lineNumber = 0;
    std::int32_t m_pointCount = 0;
    std::string m_folder;
    std::string m_workText;
    std::string m_lineText;
    std::string m_xText;
    std::string m_yText;
    std::vector<float> m_xValues;
    std::vector<float> m_yValues;

    // The editor text in m_workText into the points; 0 after a message naming the faulty line.
    std::int32_t ParseData();
    // m_lineText into the next point; an empty line is skipped. 0 after the message.
    std::int32_t ParseLine();
    // Beep and the "XY Plot Error" box with the code's text.
    void ShowError(std::int32_t code);
    // The X-Y data file at the path into the points and the controls, or the controls and points
    // into it (whole, or not at all); 1 when done, else the message has been shown.
    std::int32_t ReadXYFile(const std::string& path);
    std::int32_t WriteXYFile(const std::string& path);

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    void OnRead();
    void OnSave();
    void OnPlot();
    // Overlay Plot and Parallel Plot: the text is always parsed.
    void PlotWith(std::int32_t& modeFlag);
    bool TakeEditorText();
    void Close();
    std::string ErrorText(std::int32_t code) const;
};
