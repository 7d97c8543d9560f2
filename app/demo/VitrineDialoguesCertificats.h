#pragma once
// The certificate dialogs in the dialogs' showcase: the view of a server
// certificate and the choice among the certificates of a store, each made
// filled and ready but not shown (the showcase shows, grabs and frees it).

namespace vx {

class TComponent;
class TCustomForm;

// The view of a self-signed certificate made in memory for
// "serveur.exemple.test". The boxes are skinned forms, which derive from
// TCustomForm (not TForm): that is the type they are answered as.
TCustomForm* CreerVitrineCertificat(TComponent* AOwner);
// The choice over a store of three certificates, made in a temporary
// folder that is gone once the box has read it.
TCustomForm* CreerVitrineChoixCertificat(TComponent* AOwner);

}  // namespace vx
