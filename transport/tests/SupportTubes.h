#pragma once
// The named-pipe end points the tests use (the console's signalling-server
// settings, and the client of the same pipe, in a folder of the test's
// own), and an echo server's subscriber for the load tests.

#include <string>
#include <vector>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Utf.h"
#include "transport/canaux/ThreadCommunication.h"
#include "transport/canaux/tubes/PointDAttacheTubesNommes.h"
#include "transport/tests/SupportCanaux.h"

namespace vx::tests {

inline constexpr char16_t kNomTube[] = u"\\\\.\\pipe\\Velmont\\Essai\\v1.0";

inline RefPtr<TPointDAttacheServeurTubesNommes> Serveur(const std::string& ADossier,
                                                        const String& ANom = kNomTube) {
    return Creer<TPointDAttacheServeurTubesNommes>(ANom, 0x40080003u, 0u, 255u, 65536u, 65536u, 50u,
                                                   u"D:(D;;GA;;;NU)(A;;GA;;;WD)", ADossier);
}

inline RefPtr<TPointDAttacheClientTubeNomme> Client(const std::string& ADossier,
                                                    const String& ANom = kNomTube) {
    return Creer<TPointDAttacheClientTubeNomme>(ANom, GENERIC_READ_WRITE, 0u, ADossier);
}

// A light subscriber for many channels: the server echoes every message.
class TServeurEcho : public Implements<TObjetInterfacable, IAbonneSequenceurCommunication> {
public:
    explicit TServeurEcho(TThreadCommunication*& AThread) : FThread(AThread) {}
    void TraiterFinInitialisation() override { Pret = true; }
    void TraiterOuvertureCanal(TCanal, const String&) override { ++Ouvertures; }
    void TraiterFermetureCanal(TCanal) override { ++Fermetures; }
    void TraiterReceptionDonnees(TCanal ACanal, Octets& ADonnees) override {
        ++Messages;
        FThread->DemanderEnvoiDonnees(ACanal, ADonnees, 0);
    }
    void TraiterEnvoiDonnees(TCanal, std::int32_t) override {}
    void TraiterDiffusionParametre(TCanal, const RefPtr<IInterface>&) override {}
    void TraiterTrace(const String&) override {}
    void TraiterErreur(TCanal, const String& AErreur) override {
        Erreurs.push_back(Utf16VersUtf8(AErreur));
    }

    bool Pret = false;
    int Ouvertures = 0, Fermetures = 0;
    long Messages = 0;
    std::vector<std::string> Erreurs;

private:
    TThreadCommunication*& FThread;
};

// A pipe server whose service echoes every message, started and ready.
struct ServeurEchoTube {
    explicit ServeurEchoTube(const std::string& ADossier)
        : PointDAttache(Serveur(ADossier)),
          Abonne(Creer<TServeurEcho>(FThreadBrut)),
          Reveil(Creer<TReveilService>()),
          Thread(RefPtr<IReveilThread>(Reveil),
                 RefPtr<IPointDAttacheCanauxCommunication>(PointDAttache), true) {
        FThreadBrut = &Thread;
        Thread.Start();
        Servir([&] { return Abonne->Pret; });
    }
    ~ServeurEchoTube() {
        if (Thread.Finished()) return;
        Thread.DemanderArret(true);
        Servir([] { return false; });
    }
    // Serves the results until AFini answers True or the thread has ended.
    template <class Fini>
    void Servir(Fini AFini) {
        ServirJusqua(Thread, *Reveil, Abonne.get(), AFini);
    }

    // The echo's way back to the thread, set once the thread is built.
    TThreadCommunication* FThreadBrut = nullptr;
    RefPtr<TPointDAttacheServeurTubesNommes> PointDAttache;
    RefPtr<TServeurEcho> Abonne;
    RefPtr<TReveilService> Reveil;
    TThreadCommunication Thread;
};

}  // namespace vx::tests
