// The rates, payment forms and non-fiscal voucher types: counted, then listed one by one.
#include "ecf/drivers/ncr/ncr.h"

#include "base/numeros.h"
#include "ecf/kit/posicoes.h"

namespace velvora::ecf {
namespace {

// The highest position that the searches below hand out, and the highest that a caller may ask for
// in ProgramaFormaPagamento.
constexpr int ultimaPosicao = 20;
constexpr qsizetype tamanhoDaDescricao = 15;

// 7 gives "07" and 12 stays "12", the form in which the printer writes its own indices.
QByteArray DoisDigitos(int numero)
{
    return QByteArray::number(numero).rightJustified(2, '0');
}

/// The first position from `primeira` that no entry has for its index, compared as numbers: the printer writes "02".
template <typename Lista>
int PosicaoLivre(const Lista& lista, int primeira)
{
    // With 2, 3 and 5 taken and a start of 2, the result is 4. When everything up to position 20
    // is taken, the error below is raised and nothing has been programmed yet.
    for (int posicao = primeira; posicao <= ultimaPosicao; ++posicao)
        if (std::ranges::none_of(lista, [&](const auto& entrada) { return entrada.Indice.toInt() == posicao; }))
            return posicao;
    throw EVEVaECFErro("Não há espaço para programar novas Formas de Pagamento");
}

} // namespace

// Command 160 gives the number of rates. Each position then costs two exchanges: 161 for the rate
// and 72 for its total.
void TVEVaECFNCR::CarregaAliquotas()
{
    TVEVaECFClass::CarregaAliquotas();
    const int quantas = int(Enviar(160, {"1"}).Param(0).Inteiro());
    for (int posicao = 1; posicao <= quantas; ++posicao) {
        TVEVaECFAliquota aliquota;
        aliquota.Indice = QString::fromLatin1(DoisDigitos(posicao));
        aliquota.Tipo = Tributo::ICMS;
        // The field is four digits with two implied decimals, so "1800" becomes 18.00 and "0750"
        // becomes 7.50.
        aliquota.Aliquota =
            ArredondarMeioPar(double(Enviar(161, {"1", DoisDigitos(posicao)}).Param(0).Inteiro()) / 100, 2);
        // The total is asked for by the rate, not by its position: 7.50 is sent as "7,5". The
        // second of the answer's two fields is the one used, and a text that is not an amount
        // counts as zero.
        const QString total = Enviar(72, {"1", TextoDecimalNCR(aliquota.Aliquota)}).Param(1).Texto();
        aliquota.Total = LerCurrency(total).value_or(Currency());
        aliquotas_->Add(aliquota);
    }
}

void TVEVaECFNCR::ProgramaAliquota(double aliquota, Tributo tipo, const QString&)
{
    Enviar(100, {tipo == Tributo::ICMS ? "1" : "0", TextoDecimalNCR(aliquota)});
    // The requested position is not used, so the list is read again to learn where the printer put
    // the rate.
    CarregaAliquotas();
}

void TVEVaECFNCR::CarregaFormasPagamento()
{
    TVEVaECFClass::CarregaFormasPagamento();
    CarregarInteira(formasPagamento_, [this] {
        const int quantas = int(Enviar(167).Param(0).Inteiro());
        // Sent once, before the loop. Command 169 takes no parameter, so each call depends on the
        // exchanges before it for the index that it gives; 166 then describes that index.
        Enviar(168);
        for (int lida = 0; lida < quantas; ++lida) {
            const QByteArray indice = Enviar(169).Param(0).Bytes();
            const TVEVaECFNCRResposta forma = Enviar(166, {indice});
            formasPagamento_->push_back({.Indice = QString::fromLatin1(indice),
                                         .Descricao = DecodificarPaginaDeCodigoECF(forma.Param(1).Bytes()).trimmed(),
                                         .PermiteVinculado = forma.Param(0).Texto() == "1"});
        }
    });
}

void TVEVaECFNCR::LerTotaisFormaPagamento()
{
    // The index goes back as the text the printer gave, leading zero included.
    for (TVEVaECFFormaPagamento& forma : FormasPagamento())
        forma.Total = Enviar(74, {forma.Indice.toLatin1()}).Param(0).Valor();
}

void TVEVaECFNCR::ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao)
{
    // A blank or non-numeric position reads as 0 and, like 25, falls outside 1 to 20; the first
    // free position from 2 up is then taken.
    int numero = posicao.trimmed().toInt();
    if (numero < 1 || numero > ultimaPosicao)
        numero = PosicaoLivre(FormasPagamento(), 2);
    const QByteArray texto = Campo(descricao, tamanhoDaDescricao);
    Enviar(109, {QByteArray::number(numero), permiteVinculado ? "1" : "0", texto});
    // The caller's variable receives the text as it was sent, after encoding and cutting, so it
    // matches what the printer was given.
    descricao = DecodificarPaginaDeCodigoECF(texto);
    // A list already loaded gets the new entry without being read again; one not yet loaded is
    // left for its next loading. The index is written with two digits, like those that come from
    // the printer.
    if (formasPagamento_)
        formasPagamento_->push_back({.Indice = QString::fromLatin1(DoisDigitos(numero)),
                                     .Descricao = descricao,
                                     .PermiteVinculado = permiteVinculado});
}

// The same listing scheme as for payment forms, with 163 for the count, 164 once, and 165 for each
// index. The description is the first field of the answer to 162, while 166 has it second.
void TVEVaECFNCR::CarregaComprovantesNaoFiscais()
{
    TVEVaECFClass::CarregaComprovantesNaoFiscais();
    CarregarInteira(comprovantesNaoFiscais_, [this] {
        const int quantos = int(Enviar(163).Param(0).Inteiro());
        Enviar(164);
        for (int lido = 0; lido < quantos; ++lido) {
            const QByteArray indice = Enviar(165).Param(0).Bytes();
            TVEVaECFComprovanteNaoFiscal comprovante;
            comprovante.Indice = QString::fromLatin1(indice);
            comprovante.Descricao = DecodificarPaginaDeCodigoECF(Enviar(162, {indice}).Param(0).Bytes()).trimmed();
            comprovantesNaoFiscais_->push_back(comprovante);
        }
    });
}

void TVEVaECFNCR::LerTotaisComprovanteNaoFiscal()
{
    for (TVEVaECFComprovanteNaoFiscal& comprovante : ComprovantesNaoFiscais()) {
        // One answer holds both the counter and the total, so it is kept and read twice rather
        // than asked for twice.
        const TVEVaECFNCRResposta totais = Enviar(76, {comprovante.Indice.toLatin1()});
        comprovante.Contador = int(totais.Param(0).Inteiro());
        comprovante.Total = totais.Param(1).Valor();
    }
}

void TVEVaECFNCR::ProgramaComprovanteNaoFiscal(QString& descricao, const QString&, const QString&)
{
    // Type and position are ignored; the first free position from 1 up is used. The reload at the
    // end brings the new entry into the list.
    const int numero = PosicaoLivre(ComprovantesNaoFiscais(), 1);
    const QByteArray texto = CodificarPaginaDeCodigoECF(descricao);
    Enviar(104, {QByteArray::number(numero), texto});
    descricao = DecodificarPaginaDeCodigoECF(texto);
    CarregaComprovantesNaoFiscais();
}

} // namespace velvora::ecf
