// The fiscal coupon: opening, items, discounts, payments, closing, the linked vouchers and the cancellations. What
// the printer answers goes to the coupon's memory, which answers the subtotal and what has been paid.
#include "base/arredondamento.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "ecf/drivers/escecf/escecf.h"
#include "ecf/ecf.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

enum : quint8 {
    abrirCupom = 1,
    venderItem = 2,
    cancelarItem = 3,
    pagar = 4,
    fecharCupom = 5,
    cancelarUltimo = 7,
    abrirVinculado = 8,
    estornarVinculado = 13,
    estornarPagamento = 19,
    ajustarItem = 27,
    cancelarAjusteDeItem = 28,
    ajustarSubtotal = 29,
    cancelarAjusteDoSubtotal = 30,
    cancelarAberto = 31,
    identificarConsumidor = 149,
    cancelarParteDoItem = 151,
};

const QStringList& abertura = camposDeAberturaEscECF;
const QStringList& fechamento = camposDeFechamentoEscECF;

} // namespace

TVEVaECFEscECF::Comando& TVEVaECFEscECF::ComConsumidor(Comando& comando)
{
    return comando.AddParamString(Campo(SomenteNumeros(Consumidor.Documento()), 14))
        .AddParamString(Campo(Consumidor.Nome(), 30))
        .AddParamString(Campo(Consumidor.Endereco(), 79));
}

/// The printer may refuse it once the coupon has its consumer; the coupon goes on all the same.
void TVEVaECFEscECF::EnviaConsumidor()
{
    Comando comando(identificarConsumidor);
    if (Tentar([&] { Enviar(ComConsumidor(comando)); }))
        Consumidor.SetEnviado(true);
}

void TVEVaECFEscECF::AbreCupom()
{
    Comando comando(abrirCupom);
    ComConsumidor(comando);
    Alterar(comando, abertura, Memoria::Reiniciar);
    Consumidor.SetEnviado(true);
    emPagamento_ = false;
    GravaArqMemoria();
}

void TVEVaECFEscECF::VendeItem(const ItemDeVenda& item)
{
    QByteArray codigo = Campo(item.Codigo, 14);
    if (codigo.size() < 3)
        codigo = codigo.rightJustified(3, '0');
    QString unidade;
    for (const QChar letra : item.Unidade)
        if (letra.isLetterOrNumber())
            unidade += letra;
    Alterar(Comando(venderItem)
                .AddParamString(codigo)
                .AddParamString(Campo(item.Descricao, 233))
                .AddParamString(item.Aliquota.toLatin1())
                .AddParamString(Campo(unidade.left(3).trimmed(), 3))
                .AddParamDouble(item.Qtd, decimaisQtd_)
                .AddParamInteger(decimaisQtd_)
                .AddParamDouble(item.ValorUnitario, decimaisPreco_)
                .AddParamInteger(decimaisPreco_)
                .AddParamString(ArredondaItemMFD ? "A" : "T"),
            {"NumUltItem", "TotalItem", "SubTotal"});
    emPagamento_ = false;
    GravaArqMemoria(true);
    if (item.Ajuste.ValorDescontoAcrescimo > Currency())
        DescontoAcrescimoItemAnterior(item.Ajuste, 0);
}

/// Here 1 is a discount; on the subtotal it is 0.
void TVEVaECFEscECF::DescontoAcrescimoItemAnterior(const AjusteDeItem& ajuste, int numItem)
{
    Alterar(Comando(ajustarItem)
                .AddParamInteger(ajuste.DescontoAcrescimo == Variacao::Desconto ? 1 : 0)
                .AddParamInteger(ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual ? 1 : 0)
                .AddParamDouble(ajuste.ValorDescontoAcrescimo, 2)
                .AddParamInteger(numItem),
            {"TotalItem", "SubTotal"});
    GravaArqMemoria();
}

void TVEVaECFEscECF::CancelaDescontoAcrescimoItem(int numItem, Variacao qual)
{
    Alterar(Comando(cancelarAjusteDeItem).AddParamInteger(qual == Variacao::Desconto ? 1 : 0).AddParamInteger(numItem),
            {"TotalItem", "SubTotal"});
    GravaArqMemoria();
}

void TVEVaECFEscECF::CancelaItemVendido(int numItem)
{
    Alterar(Comando(cancelarItem).AddParamInteger(numItem), {"SubTotal"});
    GravaArqMemoria();
}

void TVEVaECFEscECF::CancelaItemVendidoParcial(int numItem, double quantidade)
{
    Alterar(Comando(cancelarParteDoItem).AddParamInteger(numItem).AddParamDouble(quantidade, 3),
            {"TotalItem", "SubTotal"});
    GravaArqMemoria();
}

void TVEVaECFEscECF::SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray&)
{
    emPagamento_ = true;
    if (descontoAcrescimo == Currency())
        return;
    Alterar(Comando(ajustarSubtotal)
                .AddParamInteger(descontoAcrescimo < Currency() ? 0 : 1)
                .AddParamInteger(1)
                .AddParamDouble(descontoAcrescimo < Currency() ? -descontoAcrescimo : descontoAcrescimo, 2),
            {"SubTotal"});
    GravaArqMemoria();
}

void TVEVaECFEscECF::CancelaDescontoAcrescimoSubTotal(Variacao qual)
{
    Alterar(Comando(cancelarAjusteDoSubtotal).AddParamInteger(qual == Variacao::Desconto ? 0 : 1), {"SubTotal"});
    GravaArqMemoria();
}

void TVEVaECFEscECF::EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao, bool,
                                     int codMeioPagamento)
{
    if (codMeioPagamento < 1 || codMeioPagamento > 7)
        codMeioPagamento = 7;
    const RespostaEscECF resposta = Enviar(Comando(pagar)
                                               .AddParamString(codFormaPagto.toLatin1())
                                               .AddParamDouble(valor, 2)
                                               .AddParamInteger(1)
                                               .AddParamString(observacao.left(84))
                                               .AddParamInteger(codMeioPagamento));
    const auto campo = [this](const char* nome) { return RespostasComando.FindFieldByName(nome); };
    const int numero = int(campo("NumPagtos") ? campo("NumPagtos")->AsInteger() : 0) + 1;
    const Currency pagoAntes = campo("TotalPago") ? campo("TotalPago")->AsFloat() : Currency();
    RespostasComando.AddField("NumPagtos", QString::number(numero));
    RespostasComando.AddField("Pagto" + QString::number(numero), codFormaPagto + "|" +
                                                                     QString::number(valor.ToDouble()) + "|" +
                                                                     QString::number(codMeioPagamento));
    RespostasComando.AddField("TotalAPagar",
                              resposta.Params.isEmpty() ? "000" : QString::fromLatin1(resposta.Params[0]));
    RespostasComando.AddField("TotalPago", QString::number((pagoAntes + valor).Centavos()));
    GravaArqMemoria();
}

void TVEVaECFEscECF::EstornaPagamento(const QString& codFormaPagtoEstornar, const QString& codFormaPagtoEfetivar,
                                      Currency valor, const QByteArray& observacao)
{
    Alterar(Comando(estornarPagamento)
                .AddParamString(codFormaPagtoEstornar.toLatin1())
                .AddParamString(codFormaPagtoEfetivar.toLatin1())
                .AddParamDouble(valor, 2)
                .AddParamInteger(1)
                .AddParamString(observacao.left(84)),
            abertura);
    GravaArqMemoria();
}

void TVEVaECFEscECF::FechaCupom(const QByteArray& observacao, int)
{
    if (!Consumidor.Enviado())
        EnviaConsumidor();
    QByteArray nota = observacao;
    AjustaQuebrasLinha(nota);
    Alterar(Comando(fecharCupom).AddParamInteger(0).AddParamInteger(1).AddParamString(nota), fechamento);
    emPagamento_ = false;
    GravaArqMemoria();
}

/// The printer wants the sequence of the payment to which the voucher belongs: the first one of that form and
/// value for which no voucher has been opened yet.
void TVEVaECFEscECF::AbreCupomVinculado(const QString&, const QString& codFormaPagto, const QString&, Currency valor)
{
    int sequencia = 1, numero = 1;
    QString pagamento;
    const CampoDeResposta* pagamentos = RespostasComando.FindFieldByName("NumPagtos");
    const int quantos = pagamentos ? int(pagamentos->AsInteger()) : 0;
    if (quantos > 1) {
        for (; numero <= quantos; ++numero) {
            const CampoDeResposta* campo = RespostasComando.FindFieldByName("Pagto" + QString::number(numero));
            if (!campo)
                break;
            pagamento = campo->AsString;
            const QString codigo = pagamento.section('|', 0, 0);
            const Currency deste = valor > Currency() ? Currency(pagamento.section('|', 1, 1).toDouble()) : Currency();
            if (codigo == codFormaPagto && valor == deste) {
                pagamento.prepend('*');
                break;
            }
            // A payment passed over still has its place in the sequence, when its form takes vouchers.
            if (!EhEpson()) {
                ++sequencia;
            } else {
                QString indice = codigo;
                if (indice.startsWith('*'))
                    indice.remove(0, 1);
                if (const TVEVaECFFormaPagamento* forma = AchaFPGIndice(indice); forma && forma->PermiteVinculado)
                    ++sequencia;
            }
        }
    }
    Comando comando(abrirVinculado);
    comando.AddParamInteger(sequencia).AddParamString(codFormaPagto.toLatin1()).AddParamInteger(1).AddParamInteger(1);
    Alterar(ComConsumidor(comando), abertura + QStringList{"SeqPagto", "NumParcela", "NumParcelaFalta"});
    if (numero <= quantos || quantos <= 1)
        RespostasComando.AddField("Pagto" + QString::number(numero), pagamento);
    Consumidor.SetEnviado(true);
    emPagamento_ = false;
}

int TVEVaECFEscECF::EstornaCCD(int numCupomFiscal, bool adiante, std::optional<int> maximo)
{
    int estornados = 0;
    for (int coo = numCupomFiscal; !maximo || estornados < *maximo; coo += adiante ? 1 : -1) {
        try {
            Comando comando(estornarVinculado);
            comando.AddParamInteger(coo);
            Alterar(ComConsumidor(comando), abertura + QStringList{"SeqPagto", "NumParcela"}, Memoria::Reiniciar);
            FechaRelatorio();
            ++estornados;
        } catch (const Erro&) {
            if (estornados == 0)
                throw;
            break;
        }
    }
    return estornados;
}

int TVEVaECFEscECF::EstornaCCD(bool todos)
{
    const int estornados = EstornaCCD(int(LerInteiro(Owner().NumCupom()).value_or(0)), false,
                                      todos ? std::nullopt : std::optional<int>(1));
    Consumidor.SetEnviado(true);
    emPagamento_ = false;
    return estornados;
}

void TVEVaECFEscECF::CancelaCupom(int numCOOCancelar)
{
    // A refused cancellation leaves the open coupon as it was, figures and all.
    const RespostasDeComando memoria = RespostasComando;
    RespostasComando.Clear();
    int estornados = 0;
    try {
        switch (Owner().Estado()) {
        case estVenda:
        case estPagamento:
        case estNaoFiscal: try { Enviar(Comando(cancelarAberto));
            } catch (const EVEVaECFErro& erro) {
                if (!emPagamento_ || !erro.Codigo().startsWith("11/"))
                    throw;
                emPagamento_ = false;
                CancelaCupom(0);
            }
            break;
        case estRelatorio: FechaRelatorio(); break;
        default: {
            int coo = int(LerInteiro(Owner().NumCupom()).value_or(0));
            if (numCOOCancelar == 0 || numCOOCancelar == coo) {
                if (Owner().TipoUltimoDocumento() == docCCD) {
                    estornados = EstornaCCD(coo, false);
                    coo -= estornados;
                }
            } else {
                coo = numCOOCancelar;
            }
            try {
                Enviar(Comando(cancelarUltimo).AddParamInteger(coo));
            } catch (const EVEVaECFErro& erro) {
                const QString codigo = erro.Codigo();
                const bool adiante = codigo == "05/10" || (EhEpson() && codigo == "16/21");
                const bool atras =
                    !adiante && ((EhBematech() && codigo == "02/02") || (EhEpson() && codigo == "16/18"));
                int agora = 0;
                if (atras) {
                    Tentar([&] { agora = EstornaCCD(coo, false); });
                    coo -= agora;
                } else if (adiante) {
                    Tentar([&] { agora = EstornaCCD(coo + 1, true); });
                }
                estornados += agora;
                if (agora == 0)
                    throw;
                CancelaCupom(coo);
            }
        }
        }
    } catch (...) {
        if (estornados == 0)
            RespostasComando = memoria;
        throw;
    }
    emPagamento_ = false;
    GravaArqMemoria();
}

} // namespace velvora::ecf
