#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"

// The gift gallery of the last panel page. Not written yet: each member below waits for the gallery.

// To be filled by the gallery's building: the big gift, its backdrop and pad, the close button and the
// twelve thumbnails, all hidden.
void Brenvik_Phase1::Gift_View_Create() {}

// To be filled by the gallery's opening from the gift page's button.
void Brenvik_Phase1::BTN_GiftAction(engine::Ref*) {}

// To be filled by the gallery's closing without a pick.
void Brenvik_Phase1::BTN_CloseAction(engine::Ref*) {}

// To be filled by the end of the gallery's opening or closing.
void Brenvik_Phase1::Gift_View_Open_Tag() {}

// To be filled by the pick of the thumbnail a touch begins on.
void Brenvik_Phase1::Gift_Thumbs_Touch() {}
