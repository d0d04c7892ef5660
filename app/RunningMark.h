#pragma once

// Counts a run or a simulation as going (g_running) for as long as it lives: the frames refuse to
// close and Pause / Stop act while any is going. Only these marks change g_running, so work that
// ends never clears the mark of another that goes on.
class CRunningMark {
public:
    CRunningMark();
    ~CRunningMark();
    CRunningMark(const CRunningMark&) = delete;
    CRunningMark& operator=(const CRunningMark&) = delete;
};
