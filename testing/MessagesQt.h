#pragma once
// Qt's warnings noted for as long as the guard lives: a test that must
// leave Qt silent reads them (a painter misused says so only there).

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

namespace vx::tests {

class TAvertissementsQt {
public:
    TAvertissementsQt() {
        Notes().clear();
        Ancien() = qInstallMessageHandler(&Noter);
    }
    ~TAvertissementsQt() { qInstallMessageHandler(Ancien()); }
    TAvertissementsQt(const TAvertissementsQt&) = delete;
    TAvertissementsQt& operator=(const TAvertissementsQt&) = delete;

    // The warnings and worse since the guard was made that hold AMot, one
    // a line (all of them for an empty word): a test of a shown window
    // reads only its own kind, the offscreen platform having its say.
    static std::string Texte(const char* AMot = "") {
        std::string texte;
        for (const QString& n : Notes())
            if (n.contains(QLatin1String(AMot))) texte += n.toStdString() + '\n';
        return texte;
    }

private:
    static std::vector<QString>& Notes() {
        static std::vector<QString> notes;
        return notes;
    }
    // Qt's handler before the guard: the messages still reach the log.
    static QtMessageHandler& Ancien() {
        static QtMessageHandler ancien = nullptr;
        return ancien;
    }
    static void Noter(QtMsgType AType, const QMessageLogContext& AContexte,
                      const QString& AMessage) {
        if (AType != QtDebugMsg && AType != QtInfoMsg) Notes().push_back(AMessage);
        if (Ancien()) Ancien()(AType, AContexte, AMessage);
    }
};

}  // namespace vx::tests
