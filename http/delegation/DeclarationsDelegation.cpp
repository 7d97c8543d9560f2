#include "http/delegation/DeclarationsDelegation.h"

#include "http/delegation/ParametresDelegationEduConnect.h"
#include "http/delegation/RecordsDelegationWsFedAS.h"

namespace vx {

void DeclarerClassesDelegation() {
    DeclarerRecordsDelegationAS();
    DeclarerClassesDelegationCas();
    DeclarerRecordsDelegationWsFedAS();
    DeclarerClassesDelegationEduConnect();
}

}  // namespace vx
