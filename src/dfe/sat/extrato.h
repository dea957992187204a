// The printed receipt of a CF-e, whatever prints it: the options, the choice of document and the texts that the
// receipt printer's layout (extrato_escpos.h) and the page layout (print/) have in common.
#pragma once

#include "dfe/sat/cfe.h"
#include "dfe/sat/cfe_canc.h"

#include <QStringList>

namespace velvora::sat {

class TVEVaSAT;

enum TVEVaSATExtratoLayOut { lCompleto, lResumido, lCancelamento };

/// What is to be printed.
struct ConteudoDoExtrato {
    TVEVaSATExtratoLayOut LayOut;
    const TCFe& CFe;
    const TCFeCanc* CFeCanc = nullptr; ///< For lCancelamento.

    bool EhTeste() const { return CFe.ide.tpAmb == taHomologacao; }
    int Numero() const { return CFeCanc ? CFeCanc->ide.nCFe : CFe.ide.nCFe; }
};

class TVEVaSATExtratoClass {
public:
    TVEVaSATExtratoClass() = default;
    virtual ~TVEVaSATExtratoClass();
    Q_DISABLE_COPY_MOVE(TVEVaSATExtratoClass)

    QString Mask_qCom = ",0.0000";
    QString Mask_vUnCom = ",0.000";
    bool ImprimeQRCode = true;
    int NumCopias = 1;
    QString SoftwareHouse = "Velvora";
    QString Site;
    QString MsgAppQRCode = "Consulte o QR Code pelo aplicativo  \"De olho na nota\", disponível na AppStore (Apple) e "
                           "PlayStore (Android)";

    /// Linked by TVEVaSAT::SetExtrato.
    TVEVaSAT* VEVaSAT() const { return sat_; }

    /// A document that is not given is the linked component's.
    void ImprimirExtrato(const TCFe* cfe = nullptr);
    void ImprimirExtratoResumido(const TCFe* cfe = nullptr);
    void ImprimirExtratoCancelamento(const TCFe* cfe = nullptr, const TCFeCanc* cancelamento = nullptr);

    /// Fuel always has three decimals.
    QString ValorUnitario(const TProd& prod) const;

private:
    friend class TVEVaSAT;

    virtual void Imprimir(const ConteudoDoExtrato& conteudo) = 0;
    const TVEVaSAT& Componente() const;

    TVEVaSAT* sat_ = nullptr;
};

QString CalcularConteudoQRCode(const QString& ID, const QDateTime& emissao, Currency valor, const QString& CNPJCPF,
                               const QString& assinaturaQRCODE);

/// Of a TCFe or a TCFeCanc.
QString ConteudoDoQRCode(const auto& documento)
{
    return CalcularConteudoQRCode(documento.infCFe.ID, documento.ide.Emissao(), documento.Total.vCFe,
                                  documento.Dest.CNPJCPF, documento.ide.assinaturaQRCODE);
}

/// The 44 digits are too wide for one bar code on most rolls.
QStringList MetadesDaChave(const QString& chave);
/// Street, number, complement, district and city, trimmed.
QStringList PartesDaEntrega(const TEntrega& entrega);
QStringList ObservacoesDoFisco(const TCFe& cfe);

inline constexpr const char* kNomeDoCupom = "CUPOM FISCAL ELETRÔNICO - SAT";
inline constexpr const char* kAvisoDoSimples = "ICMS a ser recolhido conforme LC 123/2006 - Simples Nacional";
inline constexpr const char* kTituloDaVendaCancelada = "DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO";
inline constexpr const char* kTituloDoCancelamento = "DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO";

} // namespace velvora::sat
