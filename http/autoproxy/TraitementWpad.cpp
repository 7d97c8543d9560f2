#include "http/autoproxy/TraitementWpad.h"

#include "platform/http/AutoProxy.h"

namespace vx {

void TThreadWpad::Executer() {
    std::u16string url;
    // Nothing found is no error: the configuration simply stays as it is.
    if (plateforme::winhttp::WinHttpDetectAutoProxyConfigUrl(FCible, url)) FUrl = url;
}

TTraitementWpad::TTraitementWpad(RefPtr<IReveilThread> AReveilThread,
                                 TThreadConfigClientsHttp* AThreadConfig, std::uint32_t ACible)
    : TTraitementConfigClientsHttp(std::move(AReveilThread)) {
    FThread = std::make_unique<TThreadWpad>(AThreadConfig, ACible);
    FThread->Start();
}

TTraitementWpad::~TTraitementWpad() {
    if (FThread) FThread->WaitFor();
}

void TTraitementWpad::Traiter(TypeConfigClientsHttp& AConfig) {
    if (GetAcheve() || !FThread->GetTermine()) return;
    const String& url = FThread->GetUrl();
    if (!url.empty()) {
        if (!AConfig.GetUrlConfigProxies().empty())
            AConfig.AjouterUrlConfigProxiesConnue(url);
        else
            AConfig.SetUrlConfigProxies(url);
    }
    Achever();
}

}  // namespace vx
