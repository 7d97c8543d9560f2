// The editor's context menu and dictionaries' menu.
#include "ui/forms/orthographe/VXSpellRichEdit.h"

namespace vx {

void TVXSpellRichEdit::InitialisationMenus() {}

bool TVXSpellRichEdit::DispatchMenus(TMessage&) {
    return false;
}

}  // namespace vx
