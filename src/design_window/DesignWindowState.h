#pragma once

#include "design_ops/DesignOpsState.h"
#include "design_ops/PolygonRecord.h"

#include <array>
#include <cstdint>

// The design window's selection and what its views last drew.
struct DesignWindowState {
    // The image of InitialPolygon under each map as last drawn (lift markers kept as (1000, 1000)).
    std::array<PolygonRecord, 101> MapPolygons{};
    std::int16_t SelectedMap = 0;
    bool IsMapSelected = false;
    bool PreviewShown = false;
    bool IsCGMoveSelected = false;
    CGRefPointRecord CGRefPoint;
    // A move or resize of the selected map or fixed point is made but not yet committed as an edit.
    bool MovePending = false;
    bool DesignWasMinimized = false;
    // A fixed point of the chaos-game view was grabbed by a left press: a left drag moves it.
    bool CGPointGrabbed = false;
};
