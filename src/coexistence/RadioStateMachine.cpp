#include "RadioStateMachine.h"
#include "CoexistenceTypes.h"

namespace {
// The two sides as bits, so that "both" is their union at every level.
constexpr UINT kBothSides = RADIO_STATE_WIFI | RADIO_STATE_WIMAX;

UINT SidesOf(UINT state, UINT both) {
    return state == both ? kBothSides : state;
}

UINT StateOf(UINT sides, UINT both) {
    return sides == kBothSides ? both : sides;
}

UINT OtherSide(UINT side) {
    return side == RADIO_STATE_WIFI ? RADIO_STATE_WIMAX : RADIO_STATE_WIFI;
}
}  // namespace

UINT RadioSideOf(UINT source) {
    switch (source) {
    case PLUGIN_TYPE_WIFI:
    case PLUGIN_TYPE_PAN:
        return RADIO_STATE_WIFI;
    case PLUGIN_TYPE_WIMAX:
        return RADIO_STATE_WIMAX;
    default:
        return RADIO_STATE_NONE;
    }
}

UINT NextRadioState(UINT state, UINT both, UINT source, bool on) {
    const UINT side = RadioSideOf(source);
    if (side == RADIO_STATE_NONE) return state;
    const UINT sides = SidesOf(state, both);
    return StateOf(on ? sides | side : sides & ~side, both);
}

UINT NextXORHolder(UINT holder, bool xorAdapter, UINT source, bool on) {
    if (!xorAdapter) return PLUGIN_TYPE_NONE;
    const UINT side = RadioSideOf(source);
    if (side == RADIO_STATE_NONE) return holder;
    // The side values double as the holder values: 1 the WiFi side, 2 WiMAX.
    return on ? side : OtherSide(side);
}
