/*
 * Checks a dictionary that maps GUIDs to services, then the process-wide instance built on it. A
 * service is registered through any one of its interfaces, and the dictionary asks it for the
 * wanted one at lookup, so a registration can succeed and its lookup still fail. The dictionary
 * holds counted references; a flag set by the service's destructor shows when the last one goes.
 * The shared instance also refuses a second thread and can be finalised early.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "serialisation/extensions/DictionnaireExtensions.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

class IServiceA : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5C0B6E21-8A4D-4F7B-9E51-0C2D7A3B6F10}");
    virtual int A() = 0;
};
class IServiceB : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5C0B6E21-8A4D-4F7B-9E51-0C2D7A3B6F11}");
    virtual int B() = 0;
};
// Implemented by nobody.
class IServiceC : public IInterface {
public:
    // The lower-case digits are deliberate input: the error message tested below prints the same
    // GUID in capitals.
    static constexpr TGUID IID = Guid("{5c0b6e21-8a4d-4f7b-9e51-0c2d7a3b6fc2}");
};

class TService : public Implements<TObjetInterfacable, IServiceA, IServiceB> {
public:
    explicit TService(bool* ADetruit = nullptr) : FDetruit(ADetruit) {}
    ~TService() override {
        if (FDetruit) *FDetruit = true;
    }
    // A and B return different numbers, so a call through the wrong interface would show in the
    // result.
    int A() override { return 1; }
    int B() override { return 2; }

private:
    bool* FDetruit;
};

using tests::MessageTexteDe;

TEST(DictionnaireExtensions, DonneLInterfaceDemandeeDuServiceEnregistre) {
    TDictionnaireExtensions d;
    RefPtr<IServiceA> a(Creer<TService>());
    d.AjouterExtension(IServiceB::IID, a.get());  // registered through A, asked for B
    RefPtr<IInterface> e;
    ASSERT_TRUE(d.TryGetNonType(IServiceB::IID, e));
    // The cast from IInterface is valid only because the dictionary returns the service's
    // IServiceB part, not the IServiceA pointer that was registered.
    EXPECT_EQ(static_cast<IServiceB*>(e.get())->B(), 2);
    EXPECT_EQ(d.Get<IServiceB>()->B(), 2);
    RefPtr<IServiceB> b;
    EXPECT_TRUE(d.TryGet(b));
    EXPECT_EQ(b->B(), 2);
    // The service does implement IServiceA, but only GUIDs that were registered are known.
    EXPECT_FALSE(d.Connait(IServiceA::IID));
}

TEST(DictionnaireExtensions, ServiceQuiNImplementePasLeGuidNiGuidInconnu) {
    TDictionnaireExtensions d;
    RefPtr<IServiceA> a(Creer<TService>());
    // Registering under a GUID the service does not implement is accepted; the mismatch appears at
    // lookup.
    d.AjouterExtension(IServiceC::IID, a.get());
    // It starts non-null to prove that a failed search clears it; b plays the same part below.
    RefPtr<IInterface> e(a.get());
    EXPECT_FALSE(d.TryGetNonType(IServiceC::IID, e));
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(MessageTexteDe([&] { d.GetNonType(IServiceC::IID); }),
              u"Extension non recensée {5C0B6E21-8A4D-4F7B-9E51-0C2D7A3B6FC2}");
    EXPECT_THROW(d.GetNonType(IServiceB::IID), EExtensionNonSupportee_GraveNePasIgnorer);
    RefPtr<IServiceB> b(Creer<TService>());
    EXPECT_FALSE(d.TryGet(b));
    EXPECT_EQ(b, nullptr);
}

TEST(DictionnaireExtensions, NilIgnoreEtDoublonRefuse) {
    TDictionnaireExtensions d;
    // A null service leaves no entry, so the registration of the same GUID below is not a
    // duplicate.
    d.AjouterExtension(IServiceA::IID, nullptr);
    EXPECT_TRUE(d.EstVide());

    RefPtr<IServiceA> premier(Creer<TService>()), second(Creer<TService>());
    d.AjouterExtension(IServiceA::IID, premier.get());
    EXPECT_EQ(MessageTexteDe([&] { d.AjouterExtension(IServiceA::IID, second.get()); }),
              u"Doublons non autorisés");
    EXPECT_EQ(d.Get<IServiceA>().get(), premier.get());  // the first registration stays

    // A refusal stops the list; the GUIDs added before it stay.
    const TGUID g1 = Guid("{00000000-0000-0000-0000-000000000001}");
    const TGUID g2 = Guid("{00000000-0000-0000-0000-000000000002}");
    // g1 goes in, the second GUID is already taken and raises, and g2 is not reached.
    EXPECT_THROW(d.AjouterExtensions({g1, IServiceA::IID, g2}, second.get()), EListError);
    EXPECT_TRUE(d.Connait(g1));
    EXPECT_FALSE(d.Connait(g2));
}

TEST(DictionnaireExtensions, SuppressionRetireLaMemeReferencePartout) {
    TDictionnaireExtensions d;
    RefPtr<TService> s(Creer<TService>());
    const TGUID g1 = Guid("{00000000-0000-0000-0000-000000000001}");
    const TGUID g2 = Guid("{00000000-0000-0000-0000-000000000002}");
    // The cast chooses which interface pointer is stored, and removal compares those pointers.
    d.AjouterExtensions({g1, g2}, static_cast<IServiceA*>(s.get()));
    // The same object through another of its interfaces is another reference.
    d.AjouterExtension(IServiceB::IID, static_cast<IServiceB*>(s.get()));

    // Naming g1 removes g2 as well, because both hold the same reference; the IServiceB entry
    // holds another and stays.
    d.SupprimerExtension(g1);
    EXPECT_FALSE(d.Connait(g1));
    EXPECT_FALSE(d.Connait(g2));
    EXPECT_TRUE(d.Connait(IServiceB::IID));

    d.SupprimerExtension(g1);  // no longer there: nothing
    d.Vider();
    EXPECT_TRUE(d.EstVide());
    EXPECT_FALSE(d.Connait(IServiceB::IID));
}

TEST(DictionnaireExtensions, LibereSesReferences) {
    bool detruit = false;
    {
        TDictionnaireExtensions d;
        // No local reference is kept, so the dictionary's own is the last and the service dies
        // with it.
        d.AjouterExtension(IServiceA::IID, static_cast<IServiceA*>(Creer<TService>(&detruit)));
        EXPECT_FALSE(detruit);
    }
    EXPECT_TRUE(detruit);
}

TEST(SingletonDictionnaireExtensions, UnSeulThreadEtFinalisationPrecoce) {
    bool detruit = false;
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IServiceA::IID}, static_cast<IServiceA*>(Creer<TService>(&detruit)));
    // This is a reference into the shared instance, valid until that instance is finalised.
    TDictionnaireExtensions& d = TSingletonDictionnaireExtensions::GetDictionnaireExtensions(true);
    EXPECT_TRUE(d.Connait(IServiceA::IID));

    // Another thread is refused, the dictionary already existing, and nothing
    // is touched.
    String message;
    // The exception is caught inside the thread, since one that escaped would end the process. The
    // message is read after join, when the thread has finished writing it.
    std::thread autre([&] {
        try {
            TSingletonDictionnaireExtensions::SupprimerExtension(IServiceA::IID);
        } catch (const Exception& e) {
            message = e.Message();
        }
    });
    autre.join();
    EXPECT_EQ(message, u"On ne doit pas accéder aux extensions plusieurs threads.");
    EXPECT_TRUE(d.Connait(IServiceA::IID));

    // The early finalisation frees the dictionary and its services; the next
    // call starts a new one. It finalises every early singleton of the
    // process, so it runs in a child process: the other tests keep theirs.
    EXPECT_EXIT(
        {
            TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
            const bool vide =
                TSingletonDictionnaireExtensions::GetDictionnaireExtensions().EstVide();
            std::_Exit(detruit && vide ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // The finalisation took place in the child process, so the service is still registered here.
    // It holds the address of detruit and must be destroyed before that local variable goes out of
    // scope.
    TSingletonDictionnaireExtensions::SupprimerExtension(IServiceA::IID);
}

}  // namespace
}  // namespace vx
