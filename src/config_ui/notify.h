// Notifications that dialog controls send to the dialog that holds them,
// numbered as the desktop framework numbers them, and the interface through
// which a control reaches its dialog.
#pragma once

#include "platform/win_types.h"

namespace dlg {

// On Windows the system's headers may have defined some of these names as
// macros already, with the same values; those are kept.
enum : int {
#ifndef BN_CLICKED
    BN_CLICKED = 0,          // push button or check box clicked
#endif
#ifndef STN_CLICKED
    STN_CLICKED = 0,         // static with Notify style clicked
#endif
#ifndef LBN_SELCHANGE
    LBN_SELCHANGE = 1,       // list box: the selection moved
#endif
    CLBN_CHKCHANGE = 40,     // check list box: an entry's check mark changed
#ifndef NM_RELEASEDCAPTURE
    NM_RELEASEDCAPTURE = -16,  // track bar: the mouse let go of the thumb
#endif
#ifndef TRBN_KEYCHANGE
    TRBN_KEYCHANGE = -1501,  // track bar: the position moved by keyboard
#endif
#ifndef TCN_SELCHANGE
    TCN_SELCHANGE = -551,    // tab control: a new tab is current
#endif
#ifndef TCN_SELCHANGING
    TCN_SELCHANGING = -552,  // tab control: the current tab is about to change
#endif
};

class NotifySink {
public:
    virtual ~NotifySink() = default;
    // Returns the handler's result (0 when there is no handler); for
    // TCN_SELCHANGING non-zero forbids the change.
    virtual LRESULT notify(int controlId, int code) = 0;
};

// Where a control sends its notifications: its dialog and its own id.
struct NotifyTarget {
    NotifySink* sink = nullptr;
    int id = -1;
    LRESULT send(int code) const { return sink ? sink->notify(id, code) : 0; }
};

}  // namespace dlg
