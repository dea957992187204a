// Reads one XML document, an RPS or an NFS-e, into a note. The caller loads the text and the provider settings and
// calls LerXml; the frame tells the two kinds apart, settles the provider (from the document's city when none is
// set), and hands the document to the reader of the provider's layout family:
//
//     TNFSeR leitor(nota);
//     leitor.Leitor.DefinirArquivo(xml);
//     leitor.Provedor = leitor.ProvedorConf = configuracoes.Geral.Provedor();
//     leitor.LerXml();
//
// Each family reader is a set of tables of tag to member, read through dfe::TLeitor from what the gate of answers
// indexed, names in any case; the note is filled field by field and never cleared first. RPS readers read back only
// what each lists.
#pragma once

#include "dfe/nfse/nfse.h"
#include "dfe/nfse/provedores.h"
#include "dfe/xml/leitor.h"

namespace velvora::nfse {

/// Kept for the callers that set them; the reading consults neither.
struct TLeitorOpcoes {
    QString PathArquivoMunicipios, PathArquivoTabServicos;
};

class TNFSeR {
public:
    /// Bound to the note, which it fills and never frees.
    explicit TNFSeR(TNFSe& nota) : NFSe(&nota) {}

    /// The document in Leitor, read into NFSe. False when it is neither an RPS nor an NFS-e, or when its family has
    /// no reader of its kind. The signature values are read in every case. A text that did not come through the gate
    /// of answers passes it first (respostas.h), so that it is read by its structure. Throws dfe::EVEVaDFeErro for a
    /// text that XML refuses, for a note in a namespace of none of the provider's answers, and when the provider
    /// must be found from the document's city and Cidades.ini is missing; ErroDeConversao for a date or city code
    /// that is no date or number.
    bool LerXml();
    bool LerRPS();
    bool LerNFSe();

    /// The provider of a city by Cidades.ini in PathIniCidades; proNenhum for a city or provider it does not know.
    TnfseProvedor LerProvedorCidade(const QString& codigo) const;

    dfe::TLeitor Leitor;
    TNFSe* NFSe;
    TLeitorOpcoes Opcoes;
    QString VersaoXML;
    TnfseProvedor Provedor = proNenhum;     ///< replaced by the provider of the document's city when proNenhum
    TnfseProvedor ProvedorConf = proNenhum; ///< taken when the document's city names none
    bool TabServicosExt = false;            ///< the service descriptions come from TabServicos.txt
    QString PastaDoPrograma;                ///< where TabServicos.txt lies; empty for that of the running program
    QString PathIniCidades;                 ///< the folder of Cidades.ini; empty for the program's
    QByteArray NameSpace;                   ///< the settings' namespace, where a note that comes in may stand
    TVersaoNFSe VersaoNFSe = ve100;         ///< of Provedor, set by each reading
    TLayOutXML LayoutXML = loNone;          ///< of Provedor, set by each reading

private:
    TNFSe& Nota() const { return *NFSe; }

    /// Provedor from the first of these groups whose city names one, else ProvedorConf.
    void DetectarProvedor(std::initializer_list<std::string_view> grupos);
    void LerAssinatura();

    // The service-list item of the current group.
    void LerItemListaServico();
    QString DescricaoDoServico(const QString& codigo) const;

    bool LerRPS_ABRASFv1();
    bool LerRPS_ABRASFv2();
    bool LerRPS_EL();
    bool LerRPS_Equiplano();
    bool LerRPS_ISSDSF();
    bool LerRPS_Governa();
    bool LerRPS_SP();
    bool LerRPS_Agili();

    bool LerNFSe_ABRASFv1();
    bool LerNFSe_ABRASFv2();
    bool LerNFSe_Agili();
    bool LerNFSe_Infisc();
    bool LerNFSe_Infiscv10();
    bool LerNFSe_Infiscv11();
    /// What both Infisc versions share: the identification, the provider, the taker, the lines and the totals.
    void LerPartesInfisc(bool v11);
    bool LerNFSe_ISSDSF();
    bool LerNFSe_SP();
    bool LerNFSe_Equiplano();
    bool LerNFSe_Governa();
    bool LerNFSe_CONAM();

    // The fields of InfNfse that every family keeps, and the level at which it was found (0 for none).
    void LerInfNfse();
    QString LerCompetencia() const;
    int nivelInfNfse_ = 0;
    dfe::Trecho infNfse_;

    // Steps that the ABRASF readers share, on the current group of level `nivel`.
    void LerPrestadorServicoABRASF(int nivel, bool comPais);
    void LerTomadorNfseABRASF(int nivel, bool numeroSemGrupo);
    void LerIntermediarioABRASF(int nivel);
    void LerIdentificacaoRpsNfse(int nivel);
    /// The taker's identification and contact, in the taker's group of level `nivel`.
    void LerIdentificacaoDoTomador(int nivel, bool numeroSemGrupo);
    void LerTomadorAgili(int nivel, bool ibge);
    /// The first Agili layout's coded groups; whether it names the city where the tax is due.
    bool LerCodigosAgili(std::string_view exigibilidade);
    // The fields that the ISSDSF RPS and note share, from the current group, and their lines and deductions.
    void LerCamposISSDSF();
    void LerItensEDeducoesISSDSF(bool deducoes);
};

// The Agili layouts' codes. Letter case is ignored; a text outside the list gives the first value, with `ok` false.
TnfseSimNao StrToSimNaoAgili(bool& ok, const QString& texto);
TnfseResponsavelRetencao StrToResponsavelRetencaoAgili(bool& ok, const QString& texto);
TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacaoAgili(bool& ok, const QString& texto);
TnfseExigibilidadeISS StrToExigibilidadeISSAgili(bool& ok, const QString& texto);
TnfseTipoRPS StrToTipoRPSAgili(bool& ok, const QString& texto);

} // namespace velvora::nfse
