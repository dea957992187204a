/*
 * Clears, writes and reads a sale's cancellation, and checks that it belongs to a given sale.
 * Reading fills and checks a copy, which replaces this object only once every check has passed.
 */
#include "dfe/sat/cfe_canc.h"

#include "base/texto.h"
#include "dfe/erro.h"
#include "dfe/sat/leiaute/leiaute_sat.h"

namespace velvora::sat {

void TCFeCanc::Clear()
{
    infCFe = {};
    ide = {};
    Emit = {};
    ClearSessao();
}

// Assigns nothing to infCFe or Emit, which Clear resets itself before calling this.
void TCFeCanc::ClearSessao()
{
    EsquecerTexto();
    ide.ClearSessao();
    Dest = {};
    Total = {};
    InfAdic = {};
}

QByteArray TCFeCanc::Escrever(Forma forma)
{
    TCFeCancW escritor(*this);
    escritor.GerarXml(forma);
    return escritor.Gerador.ArquivoFormatoXML;
}

// Returns quietly on a match and throws otherwise; daVenda is the wording put before the sale's
// key in either message.
void TCFeCanc::ConferirVendaCancelada(const QString& chaveDaVenda, const char* daVenda) const
{
    const QString cancelada = SomenteNumeros(infCFe.chCanc);
    // Without the test for empty, two keys with no digits would compare equal and pass.
    if (!cancelada.isEmpty() && cancelada == SomenteNumeros(chaveDaVenda))
        return;
    throw EVEVaDFeErro(
        cancelada.isEmpty()
            ? QString("O cancelamento não diz de que venda é (chCanc vazio), e %1 o da venda de chave %2.")
                  .arg(daVenda, chaveDaVenda)
            : QString("O cancelamento é o da venda de chave %1, e %2 o da venda de chave %3.")
                  .arg(infCFe.chCanc, daVenda, chaveDaVenda));
}

void TCFeCanc::Ler(const QByteArray& xml)
{
    const TextoSAT texto = LerTextoSAT(xml, "CFeCanc", "do cancelamento do CF-e");
    ConferirAssinaturaNoFim(texto.raiz);
    // Read into a copy, so that a document refused half way leaves this one as it was.
    TCFeCanc lido = *this;
    // Always cleared, unlike a CF-e request, so a field absent from the text can't keep its
    // earlier value.
    lido.Clear();
    LerPeloLeiaute(texto, TiposDoCancelamento(), lido, DescreverCancelamento);
    const Trecho infCFe = texto.raiz.Filho("infCFe");
    // These checks compare fields that LerPeloLeiaute fills, so they must follow it.
    ConferirChave(infCFe, lido.infCFe.ID, lido.ide, lido.Emit.CNPJ, "do cancelamento do CF-e", "no cancelamento");
    ConferirChaveCancelada(infCFe, lido);
    *this = std::move(lido);
}

} // namespace velvora::sat
