// The readers of the providers' answers to the requests of the NFS-e services, and what they share: the answer read
// through the gate (RespostaNFSe), and the messages it carries, gathered by a table of where each family puts them.
//
//     TretSubsNFSe retorno;
//     retorno.Leitor.DefinirArquivo(RetWS);
//     retorno.Provedor = Provedor;
//     retorno.LerXml();
//     for (const TMsgRetorno& msg : retorno.MsgRetorno) ...
#pragma once

#include "dfe/nfse/nfse.h"
#include "dfe/nfse/partes.h"
#include "dfe/nfse/provedores.h"
#include "dfe/xml/leitor.h"

#include <QByteArrayList>

#include <span>
#include <vector>

namespace velvora::nfse {

/// A message of a provider's answer: its code, its text and the correction it suggests (empty where none), with
/// the RPS or note it concerns where the family names one.
struct TMsgRetorno {
    QString Codigo, Mensagem, Correcao;
    TMsgRetornoIdentificacaoRps IdentificacaoRps;
    TChaveNFeRPS ChaveNFeRPS;
    QString chvAcessoNFSe, sit; ///< the note's access key and situation, as Infisc gives them
};

/// Where a family puts each message: the element of one message and the elements of its three fields (an empty
/// tag reads as an empty field), and whether the message names its RPS.
struct FormaDeMensagem {
    enum Chave : quint8 { Nenhuma, RpsABRASF, ChavesSP, RpsDSF };
    std::string_view item, codigo, mensagem, correcao;
    Chave chave = Nenhuma;
    std::string_view outraMensagem = {}; ///< where the text is when `mensagem` is empty
};

inline constexpr FormaDeMensagem kMensagemRetorno{"MensagemRetorno", "Codigo", "Mensagem", "Correcao",
                                                  FormaDeMensagem::RpsABRASF};
/// A SOAP 1.1 fault, or a 1.2 one, which gives its reason as Text.
inline constexpr FormaDeMensagem kFalhaSoap{"Fault", "faultcode", "faultstring", "", FormaDeMensagem::Nenhuma, "Text"};
inline constexpr FormaDeMensagem kErroEquiplano{"erro", "cdMensagem", "dsMensagem", "dsCorrecao"};
inline constexpr FormaDeMensagem kAlertaEquiplano{"alerta", "cdMensagem", "dsMensagem", "dsCorrecao"};
inline constexpr FormaDeMensagem kAlertaSP{"Alerta", "Codigo", "Descricao", "", FormaDeMensagem::ChavesSP};
inline constexpr FormaDeMensagem kErroSP{"Erro", "Codigo", "Descricao", "", FormaDeMensagem::ChavesSP};
inline constexpr FormaDeMensagem kErroWebService{"ErroWebServiceResposta", "CodigoErro", "MensagemErro", ""};
inline constexpr FormaDeMensagem kErroFriburgo{"Erro", "ErroID", "ErroMensagem", "ErroSolucao"};
inline constexpr FormaDeMensagem kAlertaDSF{"Alerta", "Codigo", "Descricao", ""};
inline constexpr FormaDeMensagem kErroDSF{"Erro", "Codigo", "Descricao", ""};
inline constexpr FormaDeMensagem kMensagemCONAM{"Message", "Id", "Description", ""};

/// Appends a message for each `forma.item` inside `grupo`, in document order.
void ColetarMensagens(const dfe::Trecho& grupo, const FormaDeMensagem& forma, std::vector<TMsgRetorno>& mensagens);

/// EL's messages, each "CCCC - text": a code of four characters, a separator of three and the text. The walk ends
/// at the first one without a text.
void ColetarMensagensEL(const dfe::Trecho& grupo, std::vector<TMsgRetorno>& mensagens);

/// The answer to the substitution of an NFS-e.
struct TNotaSubstituidora {
    QString NumeroNota, CodigoVerficacao, InscricaoMunicipalPrestador;
};

class TretSubsNFSe {
public:
    /// Cleans the answer and reads it by the provider's family. False for a family that has no substitution, and
    /// for an answer that could not be read; the messages read until then stay.
    bool LerXml();

    dfe::TLeitor Leitor;
    TnfseProvedor Provedor = proNenhum;
    /// Why the gate refused the answer, naming the place; empty when it was read.
    QString Recusa;
    /// Where else the answer may stand than in the namespaces of the provider's layouts: the settings' and the
    /// service's (see RespostaNFSe).
    QByteArrayList NameSpaces;
    std::vector<TMsgRetorno> MsgRetorno;
    std::vector<TNotaSubstituidora> NotaSubstituidora; ///< the providers' answers name none that is read
    /// The answer holds the substitution's own answer group: without it, no message means no answer at all.
    bool Respondida = false;

private:
    bool LerXml_ABRASF();
};

/// The answer to the opening of a session.
struct TInfAbrirSessao {
    QString HashIdent; ///< the session's identifier, which the later requests of the session carry
    std::vector<TMsgRetorno> MsgRetorno;
};

class TretAbrirSessao {
public:
    /// Only EL has sessions: False for every other provider.
    bool LerXml();

    dfe::TLeitor Leitor;
    TnfseProvedor Provedor = proNenhum;
    /// Why the gate refused the answer, naming the place; empty when it was read.
    QString Recusa;
    /// Where else the answer may stand than in the namespaces of the provider's layouts: the settings' and the
    /// service's (see RespostaNFSe).
    QByteArrayList NameSpaces;
    TInfAbrirSessao InfAbrirSessao;

private:
    bool LerXML_proEL();
};

/// The notes and messages of the answers that carry issued NFS-e: generation, batch and note consults.
struct TLerListaNFSeItem {
    TNFSe NFSe;
    QByteArray Elemento; ///< the note's element as the answer holds it, with its own tags
    /// No note was read: the item only passes on the answer's receipt time, batch number and protocol, and is
    /// neither confirmed, copied over a note nor saved.
    bool SemNota = false;
};

struct TListaNFSe {
    std::vector<TLerListaNFSeItem> CompNFSe;
    std::vector<TMsgRetorno> MsgRetorno;
    QString Sucesso; ///< SP's
};

class TRetornoNFSe {
public:
    /// Each note of the answer through the note reader of its family, then the messages. False when the last note
    /// read was refused, when Governa refused or Tecnos gave no protocol, for an SP answer without its group, and
    /// for an answer that could not be read; what was read until then stays.
    bool LerXml();

    dfe::TLeitor Leitor;
    TnfseProvedor Provedor = proNenhum;
    /// Why the gate refused the answer, naming the place; empty when it was read.
    QString Recusa;
    /// Where else the answer may stand than in the namespaces of the provider's layouts: the settings' and the
    /// service's (see RespostaNFSe).
    QByteArrayList NameSpaces;
    bool TabServicosExt = false;
    QString PathIniCidades;
    QString PastaDoPrograma; ///< where the user's list of services lies; empty for the program's folder
    QString Protocolo;       ///< "0" when the answer's group has none; empty without a group
    QString Situacao;        ///< "4" when the answer's group has none; empty without a group
    TListaNFSe ListaNFSe;
    bool Reconhecida = false; ///< the answer holds one of the groups that answers bring NFS-e in

private:
    bool LerNotas(const dfe::Trecho& resposta, const QString& versao);
    void LerMensagens(const dfe::Trecho& tudo);
    bool LerSecaoDoProvedor(const dfe::Trecho& tudo, bool resultado);
};

/// The text inside the element `nome` as the gate wrote it: the element itself when it bears that name, else the first
/// inside it, the names compared without regard to case; empty when there is none.
QByteArray InteriorDoElemento(const dfe::Trecho& elemento, std::string_view nome);

/// The receipt of a batch, from the answer to its sending.
struct TInfRec {
    QString NumeroLote;
    QDateTime DataRecebimento; ///< not set when the answer does not say
    QString Protocolo, Sucesso;
    std::vector<TMsgRetorno> MsgRetorno;
    TInformacoesLote InformacoesLote;           ///< SP's
    std::vector<TChaveNFeRPS> ListaChaveNFeRPS; ///< the note each RPS became, for Governa and SP
};

class TretEnvLote {
public:
    /// False for an ISSDSF, Infisc or SP answer without its group, and for an answer that could not be read; what
    /// was read until then stays.
    bool LerXml();

    dfe::TLeitor Leitor;
    TnfseProvedor Provedor = proNenhum;
    /// Why the gate refused the answer, naming the place; empty when it was read.
    QString Recusa;
    /// Where else the answer may stand than in the namespaces of the provider's layouts: the settings' and the
    /// service's (see RespostaNFSe).
    QByteArrayList NameSpaces;
    TInfRec InfRec;
    /// The answer holds the group that the provider's receipts come in; true for a family whose receipt has no
    /// group of its own.
    bool Reconhecida = false;

private:
    bool LerXml_ABRASF();
    bool LerXml_proISSDSF();
    bool LerXml_proEquiplano();
    bool LerXml_proEL();
    bool LerXml_proInfisc();
    bool LerXml_proNFSeBrasil();
    bool LerXml_proCONAM();
    bool LerXml_proGoverna();
    bool LerXml_proSP();
    bool LerXML_proFriburgo();
};

/// The situation of a batch, from the answer to its consult. Situacao keeps the provider's code, except for the
/// codes the readers set: "Erro" when the common model's answer carries an error or a SOAP fault.
struct TInfSit {
    QString NumeroLote, Situacao, Sucesso;
    std::vector<TMsgRetorno> MsgRetorno;
    TInformacoesLote InformacoesLote; ///< SP's only
};

class TretSitLote {
public:
    /// False for ISSDSF and NFSeBrasil, whose answers are not read, for an SP answer without its group, and for
    /// an answer that could not be read; what was read until then stays.
    bool LerXml();

    dfe::TLeitor Leitor;
    TnfseProvedor Provedor = proNenhum;
    /// Why the gate refused the answer, naming the place; empty when it was read.
    QString Recusa;
    /// Where else the answer may stand than in the namespaces of the provider's layouts: the settings' and the
    /// service's (see RespostaNFSe).
    QByteArrayList NameSpaces;
    TInfSit InfSit;
    /// The answer holds the group that the provider's situations come in; true for a family whose answer has no
    /// group of its own.
    bool Reconhecida = false;

private:
    bool LerXml_ABRASF();
    bool LerXML_proEquiplano();
    bool LerXML_proEL();
    bool LerXML_proInfisc();
    bool LerXml_proCONAM();
    bool LerXml_proSP();
};

/// The answer to the cancellation of an NFS-e. The cancellation took effect when DataHora is set; for the
/// providers that give no time of their own, it is the moment the confirmation was read.
struct TNotaCancelada {
    QString NumeroNota, CodigoVerficacao, InscricaoMunicipalPrestador;
};

struct TInfCanc {
    TPedidoCancelamento Pedido; ///< as the provider echoes it
    QDateTime DataHora;
    QString Confirmacao, Sucesso, MsgCanc;
    std::vector<TMsgRetorno> MsgRetorno;
    std::vector<TNotaCancelada> NotasCanceladas; ///< ISSDSF's
    TInformacoesLote InformacoesLote;            ///< SP's
};

class TretCancNFSe {
public:
    /// False for EL and NFSeBrasil, whose answers are not read, for an ISSDSF, Infisc or SP answer without its
    /// group, and for an answer that could not be read; what was read until then stays.
    bool LerXml();

    dfe::TLeitor Leitor;
    TnfseProvedor Provedor = proNenhum;
    /// Why the gate refused the answer, naming the place; empty when it was read.
    QString Recusa;
    /// Where else the answer may stand than in the namespaces of the provider's layouts: the settings' and the
    /// service's (see RespostaNFSe).
    QByteArrayList NameSpaces;
    QString VersaoXML;
    TInfCanc InfCanc;

private:
    bool LerXml_ABRASF();
    bool LerXml_GINFES(const dfe::Trecho& tudo);
    bool LerXml_proISSDSF();
    bool LerXML_proEquiplano();
    bool LerXML_proEGoverneISS();
    bool LerXml_proInfisc();
    bool LerXml_proCONAM();
    bool LerXml_proGoverna();
    bool LerXml_proSP();
};

/// SP's batch information, from its InformacoesLote group.
TInformacoesLote LerInformacoesLoteSP(const dfe::Trecho& informacoes);

} // namespace velvora::nfse
