/*
 * Draws a graph into a recording context and reads the result back as logical coordinates, so that
 * a test can check labels and shapes without a screen. The constructor sets the mapping and tells
 * the graph the same pixel size; a test then adjusts the graph, draws, and queries the recorded
 * operations. The queries see what has been drawn so far.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/RecordingDrawContext.h"
#include "view/DrawGraph.h"

// A recording context with the engine's mapping: a logical square of 10000 x 10000 units, y up,
// on a drawing area of the given pixel size.
inline plat::DeviceCaps GraphCaps(int width, int height)
{
    plat::DeviceCaps caps;
    caps.widthPixels = width;
    caps.heightPixels = height;
    return caps;
}

class GraphCanvas {
public:
    explicit GraphCanvas(int width = 1000, int height = 1000) : dc(GraphCaps(width, height))
    {
        // The negative height turns y upwards: with 1000 x 1000 pixels, logical (5000, 2000) lands
        // on pixel (500, 800).
        dc.SetWindowExt({10000, 10000});
        dc.SetViewportOrg({0, height});
        dc.SetViewportExt({width, -height});
        graph.m_deviceWidth = width;
        graph.m_deviceHeight = height;
    }

    void DrawAxes()
    {
        graph.AxisTitle();
        graph.CreateTools(dc);
        graph.DrawBackground(dc);
        graph.DrawXAxis(dc);
        graph.DrawYAxis(dc);
    }

    // Texts drawn with their reference point at the given logical x or y.
    std::vector<std::string> TextsAtY(int y) const
    {
        std::vector<std::string> texts;
        for (const plat::RecordedOp& op : dc.Ops()) {
            if (op.kind == plat::RecordedKind::Text && dc.LogicalPoints(op)[0].y == y) {
                texts.push_back(dc.Text(op));
            }
        }
        return texts;
    }
    std::vector<std::string> TextsAtX(int x) const
    {
        std::vector<std::string> texts;
        for (const plat::RecordedOp& op : dc.Ops()) {
            if (op.kind == plat::RecordedKind::Text && dc.LogicalPoints(op)[0].x == x) {
                texts.push_back(dc.Text(op));
            }
        }
        return texts;
    }
    // With y up, the subtraction looks 200 units below the plot's bottom edge.
    std::vector<std::string> XLabels() const { return TextsAtY(graph.m_plotBottom - 200); }
    std::vector<std::string> YLabels() const { return TextsAtX(graph.m_plotLeft - 150); }
    std::vector<const plat::RecordedOp*> OpsOf(plat::RecordedKind kind) const
    {
        // The pointers refer to operations held by the context, so use them before drawing more.
        std::vector<const plat::RecordedOp*> ops;
        for (const plat::RecordedOp& op : dc.Ops()) {
            if (op.kind == kind) {
                ops.push_back(&op);
            }
        }
        return ops;
    }

    plat::RecordingDrawContext dc;
    CDrawGraph graph;
};
