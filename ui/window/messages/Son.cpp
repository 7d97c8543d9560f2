#include "ui/window/messages/Son.h"

#include <QApplication>
#include <utility>

namespace vx {

namespace {

void BipQt(std::uint32_t) {
    // Without an application object there is no display to beep on.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

TCrochetSon& Crochet() {
    static TCrochetSon crochet = &BipQt;
    return crochet;
}

}  // namespace

bool MessageBeep(std::uint32_t AType) {
    // A copy: the hook may replace itself while it plays.
    const TCrochetSon crochet = Crochet();
    crochet(AType);
    return true;
}

TCrochetSon DefinirCrochetSon(TCrochetSon ACrochet) {
    if (!ACrochet) ACrochet = &BipQt;
    return std::exchange(Crochet(), std::move(ACrochet));
}

}  // namespace vx
