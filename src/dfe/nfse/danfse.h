// What the NFS-e component asks of a DANFSe layout: print a note, or write its PDF, with the options that every
// layout shares. The service that owns the component links a layout at start-up, so the note list always has one to
// print with. Nothing here draws, so that the note list prints without needing a display.
#pragma once

#include "dfe/impresso.h"
#include "dfe/nfse/codigos.h"
#include "dfe/nfse/provedores.h"

namespace velvora::nfse {

struct TNFSe;
class TVEVaNFSe;

struct OpcoesDoDANFSe : dfe::OpcoesDoImpresso {
    QString PrestLogo;  ///< the provider's picture: a file name or the picture's own bytes
    QString Prefeitura; ///< the city hall's name; its picture is Logo
    bool ImprimeCanhoto = false;
    TTipoDANFSE TipoDANFSE = tpPadrao;
    /// The provider whose layout the note was read in; set before each print of one note.
    TnfseProvedor Provedor = proNenhum;
    int TamanhoFonte = 6;
    /// Numbers printed as "0000.00000000012".
    bool FormatarNumeroDocumentoNFSe = true;
    bool NFSeCancelada = false; ///< A note tells itself whether it is cancelled.

    // The business as the company's settings describe it, and the taker's captions.
    QString RazaoSocial, UF, Endereco, Complemento, Fone, Municipio, OutrasInformacaoesImp, InscMunicipal,
        EMail_Prestador, Atividade;
    QString T_InscEstadual, T_InscMunicipal, T_Fone, T_Endereco, T_Complemento, T_Email;
};

class TVEVaNFSeDANFSeClass : public OpcoesDoDANFSe, public dfe::Ligacao<TVEVaNFSeDANFSeClass, TVEVaNFSe> {
public:
    virtual ~TVEVaNFSeDANFSeClass() = default;
    Q_DISABLE_COPY_MOVE(TVEVaNFSeDANFSeClass)

    TVEVaNFSe* VEVaNFSe() const { return Ligado(); }
    /// The other end of TVEVaNFSe::SetDANFSE.
    void SetVEVaNFSe(TVEVaNFSe* componente);

    // With no note, every note of the component's list. What a layout does not print throws.
    virtual void VisualizarDANFSe(const TNFSe* nota = nullptr);
    virtual void ImprimirDANFSe(const TNFSe* nota = nullptr);
    /// Gives the file written for that note, or for the first of the list when none is named.
    virtual QString ImprimirDANFSePDF(const TNFSe* nota = nullptr);

protected:
    /// The layout's name, for messages.
    explicit TVEVaNFSeDANFSeClass(const char* nome = "TVEVaNFSeDANFSeClass") : nome_(nome) {}

private:
    const char* nome_;
};

} // namespace velvora::nfse
