// One cyclic voltammogram saved through File > Save As once per file type, as a chemist keeps a
// run: the binary data, the text listing and the comma-separated listing, each time under the
// name typed without its type. The chooser's type decides the file written, names keep the case
// the user typed, and the text read back holds the run's peaks.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "res/CommandIds.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

namespace fs = std::filesystem;

class SaveAsWindowTest : public ProgramWindowFixture {
protected:
    // File > Save As, the type at the index of the chooser's list, and the path typed.
    std::vector<Step> SaveAs(int type, const fs::path& path)
    {
        return {
            Menu(kIdFileSaveAs, "File > Save As"),
            {"pick file type " + std::to_string(type), [] { return plat::QtUserInput::FileDialogTitle().has_value(); },
             [type] { return plat::QtUserInput::ChooseFileType(type); }},
            ChooseFile(path.string()),
        };
    }

    // The prompt of that text, answered Yes.
    static Step AnswerYes(std::string startOfText)
    {
        return {"see the prompt " + startOfText + " and answer Yes",
                [startOfText] {
                    const std::optional<std::string> text = plat::QtUserInput::MessageBoxText();
                    return text && text->starts_with(startOfText);
                },
                [] { return plat::QtUserInput::ClickMessageBoxButton("Yes"); }};
    }

    Step Saved(const fs::path& path)
    {
        return {"see " + path.filename().string() + " written",
                [this, path] { return fs::exists(path) && NothingModalShown(); }, {}};
    }

    static std::string FileText(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};

TEST_F(SaveAsWindowTest, ARunSavedAsBinaryTextAndCsvThroughTheChoosersTypes)
{
    StartProgram({"--cell=couple", "--e0=0", "--time-scale=50"});
    const fs::path base = Folder() / "cv1";
    std::optional<std::string> proposed;
    const std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        SetCvParameters("0.3", "0.3", "-0.3", "0.1"),
        {Menu(kIdRunExperiment, "Control > Run Experiment"), RunEnded()},
        SaveAs(0, base),
        {Saved(Folder() / "cv1.bin"),
         {"see the document titled cv1.bin", [this] { return DocumentWindow()->Title() == "cv1.bin"; }, {}},
         Menu(kIdFileSaveAs, "File > Save As"),
         {"read the name the chooser proposes",
          [&proposed] {
              proposed = plat::QtUserInput::FileDialogFileName();
              return proposed.has_value();
          },
          [] { return plat::QtUserInput::CloseFileDialog(); }},
         WindowReady()},
        SaveAs(1, base),
        {AnswerYes("Corresponding binary data file"), Saved(Folder() / "cv1.txt")},
        SaveAs(2, base),
        {AnswerYes("Corresponding binary data file"), Saved(Folder() / "cv1.csv")},
    }));
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-save-as-failed.png");
    EXPECT_EQ(proposed, "cv1") << "the name as the file system spells it, without its type";

    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) {
        if (entry.path().stem().string().starts_with("cv1") || entry.path().stem().string().starts_with("CV1"))
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"cv1.bin", "cv1.csv", "cv1.txt"}));

    const std::string text = FileText(Folder() / "cv1.txt");
    EXPECT_NE(text.find("File: " + (Folder() / "cv1.txt").string() + "\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Segment 1:\r\nEp = -0.0"), std::string::npos) << text;
    EXPECT_NE(text.find("Segment 2:\r\nEp = 0.0"), std::string::npos) << text;
    EXPECT_NE(text.find("ip = "), std::string::npos) << text;
    const std::string csv = FileText(Folder() / "cv1.csv");
    EXPECT_NE(csv.find("Potential/V, Current/A\r\n"), std::string::npos) << csv;
    EXPECT_EQ(DocumentWindow()->Title(), "cv1.csv");
}

}  // namespace
