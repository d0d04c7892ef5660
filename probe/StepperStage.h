#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/Dialog.h"
#include "probe/PositionerLink.h"
#include "probe/PositionerMessages.h"

// Where the stepper stage panels differ from one another; everything else of their stepper side
// is one code.
struct StepperStageVariant {
    PositionerPanel messages;
    std::span<const CommandCount> commands;
    std::int32_t model;
    // The code of "Motor is moving. Please stop the motor before execute new action.".
    int movingCode;
    // Limit boxes of a move's status 1 and 2 whatever the direction (else only toward that end).
    bool limitWhateverDirection;
    // A move's position reply trusts the positions again (else a lost position stays lost until
    // the panel is built anew).
    bool moveRevalidatesPosition;
    // Command 137 tells the controller that a reset sequence ended (also a cancelled one).
    bool reportsResetEnd;
    // Maximum speed of a stage type the panel does not know.
    float unknownTypeMaxSpeed;
};

// The stepper side of a "SECM Probe Control" panel: a three-axis stepper stage behind the
// instrument with relative moves, scroll bars, four stored positions, a relative zero per axis and
// a reset that homes the stage and centres it. The operations also run on an object whose window
// is never shown (a script's stage driver): read-outs and countdown then stay untouched, boxes
// still appear, and the caller reads m_linkOk and m_positionValid afterwards.
//
// A move's wait pumps messages, so handlers can run inside it; m_moving makes all but Stop refuse.
class CStepperStage : public plat::Dialog, public CPositionerLink {
public:
    static constexpr int kX = 1, kY = 2, kZ = 3;

    CStepperStage(const plat::DialogTemplate& dialogTemplate, const StepperStageVariant& variant);

    // Operations (axis 1 X, 2 Y, 3 Z).
    void ReadStagePosition(int axis);
    // True when the move ran to its end (or there was nothing to move); false when it failed or
    // was stopped, after which the position counts as not valid until it is read again.
    bool MoveStage(int axis, double distanceUm);
    void MoveStageTo(int axis, double targetUm);
    void HomeAxis(int axis);
    // The reset sequence of m_resetAxis after its confirmation (0 X, 1 Y, 2 Z, else all).
    void ResetStage();
    bool CheckStageReady();
    virtual void UpdatePositionDisplay();
    void ShowProbeError(int code);

    // Handlers.
    void OnStageMove(int axis);
    void OnGotoPosition(int n);  // 1..4
    void OnSetPosition(int n);
    void OnStageZero(int axis);
    void OnStageReset();
    void OnStop();

    std::int32_t m_positionValid = 1;
    std::array<double, 3> m_stageTravel{};
    std::array<int, 3> m_stageScroll{};
    std::array<int, 3> m_lastStageScroll{};
    float m_speed = 200.0f;
    std::int32_t m_useMaxSpeed = 1;
    std::int32_t m_resetAxis = 3;
    float m_travelLimit = 50000.0f;
    float m_maxSpeed;
    std::array<float, 3> m_centerOffset{25000.0f, 25000.0f, 25000.0f};
    std::int32_t m_scrollMin = 0;
    std::int32_t m_scrollMax = 25000;
    std::int32_t m_scrollLines = 100;
    std::int32_t m_commandAxis = 0;
    double m_lastPosition = 0.0;
    std::array<std::int32_t, 5> m_moveWords{};
    std::int32_t m_quickRepeat = 0;
    std::array<std::int32_t, 3> m_lastScrollDir{};
    std::array<std::uint32_t, 3> m_lastScrollTick{};
    std::array<std::array<double, 3>, 4> m_positions{};
    std::array<std::int32_t, 4> m_reply{};

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnOK() override;
    void OnCancel() override;
    void OnHelp() override;
    void OnScroll(int id, plat::ScrollAction action, int position) override;

    // The data words of a command of this panel, in the order they go out.
    virtual std::vector<std::int32_t> CommandWords(int code) const;
    // Scroll bars of other stages, moved after the stepper bars of one scroll action.
    virtual void ScrollOtherStages() {}
    // Frames a command of this panel with its data words.
    void SendCommand(int code);
    void Sleep(std::uint32_t milliseconds);
    // Refuses with the moving message while busy.
    bool RefusedWhileMoving();
    // The bytes of a reply, low first, within the link's read limit for the whole reply.
    std::optional<std::int32_t> ReadReply(int bytes);
    void ShowTimeLeft(double seconds);
    // The opening's position reads, X then Y then Z, each after `pauseMs`; a failing read skips
    // the rest. True when all three were read.
    bool ReadOpeningPositions(std::uint32_t pauseMs);
    // The end of the opening: the relative-move values, the read-outs, and the reset offered when
    // a position lies beyond the travel.
    void FinishOpening();
    // The limit of a status wait: the expected time and a margin.
    static std::uint32_t StatusLimitMs(float expectedSeconds);
    // A wait without its status: the position is not trusted until it is read again.
    void LosePosition();
    // Reports a status wait that ended in silence (with `silenceCode`, after telling the
    // controller to give up) or on a hung-up line, and loses the position.
    void ReportLostStatus(WaitEnd end, int silenceCode);

private:
    // Speed, distance and flags of a relative move into m_moveWords; false when nothing goes out.
    bool ComposeMove(int axis, double distanceUm);
    // The wait of a move with its countdown: true when the status byte came; false after Stop
    // (the position read back), silence past the expected time or a hung-up line (reported).
    bool AwaitMoveEnd(int axis, float expectedSeconds);
    // The four bytes of an A and C reply; false after a time-out (link failure reported).
    bool ReadAddressAndCount(int& address, int& count);
    // Takes a position reply into m_lastPosition and the axis's stage position; false for A = 65535.
    bool TakePosition(int axis, int address, int count);
    void ShowMoveLimit(int status, double distanceUm);
    bool StageNeedsReset(double position) const;
    void ScrollStage();

    const StepperStageVariant& m_variant;
    // The position was lost by a failed or stopped wait (not by the controller): the next
    // position read trusts it again.
    bool m_positionUnread = false;
};
