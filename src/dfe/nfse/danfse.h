// What the NFS-e component asks of a DANFSe layout: print a note, or write its PDF. The service that owns the
// component links a layout at start-up, so the note list always has one to print with.
#pragma once

#include "dfe/impresso.h"
#include "dfe/nfse/provedores.h"

namespace velvora::nfse {

struct TNFSe;
class TVEVaNFSe;

class TVEVaNFSeDANFSeClass : public dfe::OpcoesDoImpresso, public dfe::Ligacao<TVEVaNFSeDANFSeClass, TVEVaNFSe> {
public:
    TVEVaNFSeDANFSeClass() = default;
    virtual ~TVEVaNFSeDANFSeClass() = default;
    Q_DISABLE_COPY_MOVE(TVEVaNFSeDANFSeClass)

    TVEVaNFSe* VEVaNFSe() const { return Ligado(); }
    /// The other end of TVEVaNFSe::SetDANFSE.
    void SetVEVaNFSe(TVEVaNFSe* componente);

    /// With no note, every note of the component's list.
    virtual void ImprimirDANFSe(const TNFSe* nota = nullptr) = 0;
    /// Gives the file written for that note, or for the first of the list when none is named.
    virtual QString ImprimirDANFSePDF(const TNFSe* nota = nullptr) = 0;

    /// The provider whose layout the note was read in; set before each print of one note.
    TnfseProvedor Provedor = proNenhum;
};

} // namespace velvora::nfse
