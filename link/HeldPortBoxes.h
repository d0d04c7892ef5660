#pragma once

#include <string>
#include <vector>

// While one lives, the port's boxes (a port that cannot be opened or is in use) wait instead of
// showing: a run refused at its port tells why only once it has ended and given the instrument
// back. Show() shows those that waited, in their order; boxes not shown go with it.
class CHeldPortBoxes {
public:
    CHeldPortBoxes();
    ~CHeldPortBoxes();
    CHeldPortBoxes(const CHeldPortBoxes&) = delete;
    CHeldPortBoxes& operator=(const CHeldPortBoxes&) = delete;

    // Shows the boxes that waited; the next ones show at once.
    void Show();

    // The port's box with `text`: shown now, or kept while boxes wait.
    static void Tell(const std::string& text);

private:
    static void ShowBox(const std::string& text);

    std::vector<std::string> m_texts;
    CHeldPortBoxes* m_outer;
    bool m_holding = true;
};
