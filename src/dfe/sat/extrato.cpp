/*
 * Chooses what a receipt shows and prepares the texts its layouts share. The public methods pair a
 * layout with the documents, taking the linked component's where none is given, and hand them by
 * reference to the virtual Imprimir. Without a component, a document left out throws.
 */
#include "dfe/sat/extrato.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "dfe/chave.h"
#include "dfe/sat/componente.h"

namespace velvora::sat {

TVEVaSATExtratoClass::~TVEVaSATExtratoClass()
{
    if (sat_)
        sat_->SetExtrato(nullptr);
}

const TVEVaSAT& TVEVaSATExtratoClass::Componente() const
{
    if (!sat_)
        throw Erro("Componente VEVaSAT não atribuído");
    return *sat_;
}

void TVEVaSATExtratoClass::ImprimirExtrato(const TCFe* cfe)
{
    Imprimir({lCompleto, cfe ? *cfe : Componente().CFe});
}

void TVEVaSATExtratoClass::ImprimirExtratoResumido(const TCFe* cfe)
{
    Imprimir({lResumido, cfe ? *cfe : Componente().CFe});
}

void TVEVaSATExtratoClass::ImprimirExtratoCancelamento(const TCFe* cfe, const TCFeCanc* cancelamento)
{
    const TCFe& venda = cfe ? *cfe : Componente().CFe;
    const TCFeCanc& documento = cancelamento ? *cancelamento : Componente().CFeCanc;
    // The receipt prints the sale beside its cancellation, so a sale of another key would be printed as cancelled.
    if (!venda.infCFe.ID.isEmpty() && !documento.infCFe.chCanc.isEmpty())
        documento.ConferirVendaCancelada(venda.infCFe.ID, "o extrato é");
    Imprimir({lCancelamento, venda, &documento});
}

QString TVEVaSATExtratoClass::ValorUnitario(const TProd& prod) const
{
    // Fuel passes over Mask_vUnCom, so changing the mask affects the other products only.
    return prod.EhCombustivel ? FormatarMilhar(prod.vUnCom, 3) : FormatarNumero(Mask_vUnCom, prod.vUnCom);
}

QString CalcularConteudoQRCode(const QString& ID, const QDateTime& emissao, Currency valor, const QString& CNPJCPF,
                               const QString& assinaturaQRCODE)
{
    // The places are fixed: without a consumer, the fourth stays empty between two bars and the
    // signature is still the fifth. A value of 12.5 goes in as 12.50, with a point.
    return QStringList{ID, FormatarDataHora(emissao, u"yyyymmddhhnnss"), FormatarDecimal(valor, 2, '.'),
                       CNPJCPF.trimmed(), assinaturaQRCODE}
        .join('|');
}

QStringList MetadesDaChave(const QString& chave)
{
    // Digits 1 to 22, then 23 to 44, each half cut from its own end.
    return {chave.left(kTamanhoDaChave / 2), chave.right(kTamanhoDaChave / 2)};
}

QStringList PartesDaEntrega(const TEntrega& entrega)
{
    return {entrega.xLgr.trimmed(), entrega.nro.trimmed(), entrega.xCpl.trimmed(), entrega.xBairro.trimmed(),
            entrega.xMun.trimmed()};
}

QStringList ObservacoesDoFisco(const TCFe& cfe)
{
    QStringList linhas;
    for (const ObsFisco& obs : cfe.InfAdic.obsFisco)
        linhas << obs.xCampo + '-' + obs.xTexto;
    return linhas;
}

} // namespace velvora::sat
