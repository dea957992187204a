/*
 * Settles small choices that the printed forms share, mostly by preferring what the note itself
 * carries and falling back on the options or the component.
 */
#include "dfe/nfe/print/comum.h"

#include "base/datas.h"
#include "dfe/nfe/componente.h"
#include "dfe/print/formulario.h"

namespace velvora::nfe {

QImage CarregarLogo(const OpcoesDoDANFE& opcoes)
{
    return dfe::formulario::CarregarImagem(opcoes.Logo);
}

QString Credito(const OpcoesDoDANFE& opcoes)
{
    return opcoes.Sistema.trimmed().isEmpty() ? "Velvora" : opcoes.Sistema;
}

QString TextoDoQRCode(const TNFe& nota, TVEVaNFe& componente)
{
    // Trimmed first, so a text of blanks alone counts as missing and the component makes one from
    // the note's data.
    const QString proprio = nota.infNFeSupl.qrCode.trimmed();
    return proprio.isEmpty() ? componente.GetURLQRCode(DadosDoQRCode::De(nota)) : proprio;
}

QString EnderecoDeConsulta(const TNFe& nota, TVEVaNFe& componente)
{
    const QString propria = nota.infNFeSupl.urlChave.trimmed();
    return propria.isEmpty() ? componente.GetURLConsultaNFCe(nota.Ide.cUF, nota.Ide.tpAmb) : propria;
}

Currency Troco(const TNFe& nota, Currency informado)
{
    // Adds up the change of all payments: 2 and 3 give 5, and informado is then ignored.
    Currency daNota;
    for (const Tpag& pagamento : nota.pag)
        daNota += pagamento.vTroco;
    return daNota > 0 ? daNota : informado;
}

QString ProtocoloComData(const TNFe& nota)
{
    return QString(nota.procNFe.nProt + ' ' + FormatarDataHora(nota.procNFe.dhRecbto)).trimmed();
}

QString ComQuebras(QString texto)
{
    return texto.replace(';', '\n');
}

QString MensagemFiscal(const TNFe& nota)
{
    // Tested before the emission type, so a test note in contingency yields only the test message;
    // CupomDaNFCe::Venda words that pair itself.
    if (nota.Ide.tpAmb == taHomologacao)
        return kHomologacaoSemValor;
    return nota.Ide.tpEmis == teNormal ? "" : kEmContingencia;
}

} // namespace velvora::nfe
