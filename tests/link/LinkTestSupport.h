#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "app/DocGlobals.h"
#include "link/LinkGlobals.h"
#include "link/ModelCatalog.h"
#include "platform/FakeSerialDevice.h"
#include "platform/PortMap.h"
#include "platform/SerialPort.h"

namespace linktest {

// The port numbers no test instrument sits on lead nowhere, so that no real serial device of the
// machine is ever touched; an instrument's IZLAB_COM<n> override still wins.
inline void IsolatePorts()
{
    std::map<int, std::filesystem::path> nowhere;
    for (int port = plat::PortMap::kFirstPort; port <= plat::PortMap::kLastPort; ++port) {
        nowhere[port] = "/nonexistent/izlab-com" + std::to_string(port);
    }
    RealComPort().Map().SetOverrides(nowhere);
}

// The real port's input queue at another size while this lives: tests that show input lost keep it
// small, so that a stall of a second overflows it.
class SmallInputQueue {
public:
    static constexpr std::size_t kBytes = 128 * 1024;

    SmallInputQueue() { RealComPort().ResizeInputQueue(kBytes); }
    ~SmallInputQueue() { RealComPort().ResizeInputQueue(plat::SerialDevice::kInputQueueBytes); }
    SmallInputQueue(const SmallInputQueue&) = delete;
    SmallInputQueue& operator=(const SmallInputQueue&) = delete;
};

// A fake line installed as the one port, open on COM1.
class FakeLine {
public:
    FakeLine()
    {
        g_hComPort = &device;
        device.Open(1, 19200);
    }
    ~FakeLine() { g_hComPort = &RealComPort(); }
    FakeLine(const FakeLine&) = delete;
    FakeLine& operator=(const FakeLine&) = delete;

    // The instrument answers one handshake for the default model.
    void ScriptHandshake(std::uint8_t code = ModelCatalog::HandshakeCode(ModelCatalog::kModelWu))
    {
        device.ExpectExchange({ModelCatalog::kSyncByte}, {ModelCatalog::kSyncByte});
        device.ExpectExchange({code}, {ModelCatalog::kAcknowledgeByte});
    }

    // Everything written after the first handshake's two bytes.
    std::vector<std::uint8_t> AfterHandshake() const
    {
        const std::vector<std::uint8_t>& all = device.Transcript();
        return all.size() > 2 ? std::vector<std::uint8_t>(all.begin() + 2, all.end()) : std::vector<std::uint8_t>{};
    }

    plat::FakeSerialDevice device;
};

inline std::vector<std::uint8_t> Bytes(std::initializer_list<std::uint8_t> bytes)
{
    return bytes;
}

}  // namespace linktest
