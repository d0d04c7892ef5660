#pragma once

#include <cstdint>
#include <string>

#include "files/PresentDataRefs.h"

class DataStage;

// Loading a data file into the present data of a document and writing the present data to one:
// through the Save As dialog, or to a name chosen by an automatic or macro save.
class CPresentDataFile {
public:
    // m_autoSaving for a name the program made (the run's time): a file that has it is kept, the
    // data go under the first free numbered name, and m_autoSaveBase names the file written.
    static constexpr std::int32_t kSaveUnderFreeName = 3;

    explicit CPresentDataFile(PresentDataRefs& doc);

    // Reads the file named by g_openPath into the present data; false when nothing was taken
    // from it (the reason has been shown).
    bool LoadDataFile();
    // Writes the present data; m_autoSaving chooses the dialog (0), the caller's path (1, 2) or a
    // free name (kSaveUnderFreeName).
    // True when the data reached a file.
    bool WriteDataFile();
    // File > Open of a data file into the document; false while a run or the circuit editor
    // holds the commands, and when the file gave no data.
    bool OpenDataDocument(const std::string& path);
    // Takes over data read by the text import; the data are then unsaved. False when they show
    // no points (the reason has been shown; the present data are as they were).
    bool TakeImportedData(CDocFile& file);

private:
    enum class Road { DataFile, TextImport };

    bool TakeFile(CDocFile& file, Road road, const std::string& title);
    void StageFile(CDocFile& file, Road road, DataStage& stage);
    void AdjustImpedanceRange(CDocFile& file);
    void TakeNotes(const CDocFile& file);
    void TakeSimulation(const CDocFile& file);
    void TakeCircuit(CDocFile& file);
    void FillForWriting(CDocFile& file);
    bool WriteWithDialog(CDocFile& file);
    bool WriteToCallersPath(CDocFile& file);

    PresentDataRefs& m_doc;
};
