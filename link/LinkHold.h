#pragma once

class CComPort;

// Gives the one serial link to one CComPort for a scope (a run holds it from start to end): while
// it is held, every other user is refused at the link, so that a command given meanwhile can
// neither read the holder's bytes away nor put bytes into its stream. Taken only when the link is
// free (a port that finds it held by another is itself refused); given back when the scope
// ends. All calls come from the UI thread.
class CLinkHold {
public:
    explicit CLinkHold(const CComPort& holder);
    ~CLinkHold();
    CLinkHold(const CLinkHold&) = delete;
    CLinkHold& operator=(const CLinkHold&) = delete;

    // The link is held and `user` is not its holder. A null user (code that reaches the port
    // without a CComPort of its own) is never the holder.
    static bool Refuses(const CComPort* user);

private:
    bool m_taken;
};
