// The models, states and argument records of the fiscal printer contract.
#pragma once

#include "base/arredondamento.h"
#include "ecf/device/config_barras.h"

#include <QDate>
#include <QString>
#include <set>
#include <variant>

namespace velvora::ecf {

/// Settings store the ordinal.
enum TVEVaECFModelo {
    ecfNenhum,
    ecfNaoFiscal,
    ecfBematech,
    ecfSweda,
    ecfDaruma,
    ecfSchalter,
    ecfMecaf,
    ecfYanco,
    ecfDataRegis,
    ecfUrano,
    ecfICash,
    ecfQuattro,
    ecfFiscNET,
    ecfEpson,
    ecfNCR,
    ecfSwedaSTX,
    ecfEscECF,
    ecfECFVirtual,
};

enum TVEVaECFEstado {
    estNaoInicializada,
    estDesconhecido, ///< active, but not yet read
    estLivre,
    estVenda,
    estPagamento,
    estRelatorio, ///< a management report or a linked voucher is open
    estBloqueada, ///< until midnight, after today's reduction Z
    estRequerZ,   ///< an earlier day was never closed
    estRequerX,
    estNaoFiscal,
};

/// "estLivre" for estLivre.
QString NomeDoEstado(TVEVaECFEstado estado);

enum TVEVaECFTipoDocumento {
    docRZ,
    docLX,
    docCF,
    docCFBP,
    docCupomAdicional,
    docCFCancelamento,
    docCCD,
    docAdicionalCCD,
    docSegViaCCD,
    docReimpressaoCCD,
    docEstornoCCD,
    docCNF,
    docCNFCancelamento,
    docSangria,
    docSuprimento,
    docEstornoPagto,
    docRG,
    docLMF,
    docTodos,
    docNenhum,
};
using TVEVaECFTipoDocumentoSet = std::set<TVEVaECFTipoDocumento>;

enum TVEVaECFFinalizaArqMFD { finMF, finMFD, finTDM, finRZ, finRFD, finNFP, finNFPTDM, finSintegra, finSPED };
enum TVEVaECFTipoContador { tpcCOO, tpcCRZ };
enum TVEVaECFTipoDownloadMFD { tdmfdTotal, tdmfdData, tdmfdCOO };
enum TVEVaECFCHQEstado { chqIdle, chqPosicione, chqImprimindo, chqFimImpressao, chqRetire, chqAutenticacao };
enum TVEVaAlinhamento { alDireita, alEsquerda, alCentro };
enum TVEVaFormMsgEstado { fmsNenhum, fmsProcessando, fmsConcluido, fmsAbortado };

struct Periodo {
    QDate Inicial, Final;
};

/// Reductions for a fiscal memory reading, and COOs for the detail memory.
struct Faixa {
    int Inicial = 0, Final = 0;
};

/// The part of the printer's memory that a reading covers, both ends included.
using Intervalo = std::variant<Periodo, Faixa>;

enum class TipoDeAjuste { Percentual, Valor };

/// A discount or an increase on one item. A value of 0 is none.
struct AjusteDeItem {
    Currency ValorDescontoAcrescimo;
    TipoDeAjuste TipoDescontoAcrescimo = TipoDeAjuste::Percentual;
    Variacao DescontoAcrescimo = Variacao::Desconto;
};

struct ItemDeVenda {
    QString Codigo, Descricao;
    /// The component takes "18", "18T", "T01", "FF" and the like, and hands the driver the printer's own index.
    QString Aliquota;
    double Qtd = 1;
    double ValorUnitario = 0;
    QString Unidade;
    AjusteDeItem Ajuste;
    int CodDepartamento = -1;
};

/// What printers that also issue an electronic document want to know of an item.
struct TributacaoDoItem {
    QString EAN13;
    int CasasDecimaisQtde = 0, CasasDecimaisValor = 0;
    char ArredondaTrunca = 'A';
    QString NCM, CFOP, InformacaoAdicional;
    Currency TotalDosTributos;
    int OrigemProduto = 0;

    QString CST_ICMS;
    int ModalidadeBCICMS = 0;
    double PercentualReducaoBCICMS = 0;

    QString CSOSN;
    Currency ValorBaseCalculoSN, ValorICMSRetidoSN;
    double AliquotaCalculoCreditoSN = 0;
    Currency ValorCreditoICMSSN;

    QString ItemListaServico, CodigoISS, NaturezaOperacaoISS;
    int IndicadorIncentivoFiscalISS = 1;
    QString CodigoIBGE;

    int ModalidadeBCICMSST = 0;
    double PercentualMargemICMSST = 0, PercentualReducaoBCICMSST = 0;
    Currency ValorReducaoBCICMSST;
    double AliquotaICMSST = 0;
    Currency ValorICMSST, ValorICMSDesonerado;
    int MotivoDesoneracaoICMS = 0;

    QString CST_PIS;
    Currency BaseCalculoPIS;
    double AliquotaPIS = 0;
    Currency ValorPIS;
    double QuantidadeVendidaPIS = 0;
    Currency ValorAliquotaPIS;

    QString CST_COFINS;
    Currency BaseCalculoCOFINS;
    double AliquotaCOFINS = 0;
    Currency ValorCOFINS;
    double QuantidadeVendidaCOFINS = 0;
    Currency ValorAliquotaCOFINS;

    QString CEST;
};

struct Cheque {
    QString Banco;
    Currency Valor;
    QString Favorecido, Cidade;
    QDate Data;
    QString Observacao;
};

} // namespace velvora::ecf
