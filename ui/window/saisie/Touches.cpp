#include "ui/window/Touches.h"

#include <QGuiApplication>
#include <Qt>
#include <utility>

namespace vx {

namespace {

constexpr std::pair<int, WORD> kCorrespondances[] = {
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},      {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Menu, VK_APPS},
};

TLecteurModificateurs& LecteurModificateurs() {
    static TLecteurModificateurs lecteur;
    return lecteur;
}

}  // namespace

TShiftState ModificateursEnfonces() {
    if (const TLecteurModificateurs& lecteur = LecteurModificateurs()) return lecteur();
    // Asked of the window system, not taken from the last event seen: the
    // keys may have changed since.
    const auto modificateurs = static_cast<int>(QGuiApplication::queryKeyboardModifiers());
    return EtatTouches(modificateurs, 0);
}

TLecteurModificateurs DefinirLecteurModificateurs(TLecteurModificateurs ALecteur) {
    return std::exchange(LecteurModificateurs(), std::move(ALecteur));
}

WORD ToucheVirtuelle(int AToucheQt, bool APaveNumerique) {
    // The keypad's plus and minus are keys of their own (the zoom's), not
    // the characters the main keyboard also types.
    if (APaveNumerique && AToucheQt == Qt::Key_Plus) return VK_ADD;
    if (APaveNumerique && AToucheQt == Qt::Key_Minus) return VK_SUBTRACT;
    if (AToucheQt >= Qt::Key_A && AToucheQt <= Qt::Key_Z) return static_cast<WORD>(AToucheQt);
    if (AToucheQt >= Qt::Key_0 && AToucheQt <= Qt::Key_9)
        return static_cast<WORD>(APaveNumerique ? VK_NUMPAD0 + (AToucheQt - Qt::Key_0) : AToucheQt);
    if (AToucheQt >= Qt::Key_F1 && AToucheQt <= Qt::Key_F24)
        return static_cast<WORD>(VK_F1 + (AToucheQt - Qt::Key_F1));
    for (auto [qt, vk] : kCorrespondances)
        if (qt == AToucheQt) return vk;
    return 0;
}

int ToucheQt(WORD AToucheVirtuelle) {
    if ((AToucheVirtuelle >= 'A' && AToucheVirtuelle <= 'Z') ||
        (AToucheVirtuelle >= '0' && AToucheVirtuelle <= '9'))
        return AToucheVirtuelle;
    if (AToucheVirtuelle >= VK_NUMPAD0 && AToucheVirtuelle <= VK_NUMPAD0 + 9)
        return Qt::Key_0 + (AToucheVirtuelle - VK_NUMPAD0);
    if (AToucheVirtuelle >= VK_F1 && AToucheVirtuelle < VK_F1 + 24)
        return Qt::Key_F1 + (AToucheVirtuelle - VK_F1);
    if (AToucheVirtuelle == VK_ADD) return Qt::Key_Plus;
    if (AToucheVirtuelle == VK_SUBTRACT) return Qt::Key_Minus;
    for (auto [qt, vk] : kCorrespondances)
        if (vk == AToucheVirtuelle) return qt;
    return 0;
}

TShiftState EtatTouches(int AModificateursQt, int ABoutonsQt) {
    TShiftState etat = 0;
    if (AModificateursQt & Qt::ShiftModifier) etat |= ssShift;
    if (AModificateursQt & Qt::ControlModifier) etat |= ssCtrl;
    if (AModificateursQt & Qt::AltModifier) etat |= ssAlt;
    if (ABoutonsQt & Qt::LeftButton) etat |= ssLeft;
    if (ABoutonsQt & Qt::RightButton) etat |= ssRight;
    if (ABoutonsQt & Qt::MiddleButton) etat |= ssMiddle;
    return etat;
}

Char CaractereTouche(int AToucheQt, int AModificateursQt, const Char* ATexte, int ALongueur) {
    if ((AModificateursQt & Qt::ControlModifier) && AToucheQt >= Qt::Key_A &&
        AToucheQt <= Qt::Key_Z)
        return static_cast<Char>(AToucheQt - Qt::Key_A + 1);
    switch (AToucheQt) {
        case Qt::Key_Backspace:
            return u'\b';
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return u'\t';
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return u'\r';
        case Qt::Key_Escape:
            return u'\x1B';
        default:
            break;
    }
    if (ALongueur > 0 && ATexte[0] >= 0x20 && ATexte[0] != 0x7F) return ATexte[0];
    return 0;
}

}  // namespace vx
