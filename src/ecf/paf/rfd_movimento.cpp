// How the RFD writer records the day: the printer's hooks, and the line files with their check values.
#include "base/datas.h"
#include "base/ini.h"
#include "ecf/ecf.h"
#include "ecf/paf/rfd.h"
#include "ecf/paf/rfd_linha.h"

#include <QFile>

namespace velvora::ecf {
namespace {

// The presence of this file means that a coupon has not yet gone to the line files.
// EfetuaPagamento, CancelaCupom and Descarrega decide by it.
constexpr const char* arquivoDoCupom = "cupom.ini";
constexpr QByteArrayView separadorDoHash = "|$|";

// CRC-16/ARC: it starts at 0 and takes the lowest bit first, and "123456789" gives 0xBB3D, or
// 47933. Any change would make the lines already on disk fail their check.
quint16 Crc16Arc(QByteArrayView bytes)
{
    quint16 crc = 0;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc;
}

} // namespace

void TVEVaRFD::AbreCupom()
{
    // The previous coupon goes to the line files before the day may change, so that it stays in
    // its own day. This also empties cupom_, and only the new coupon's fields need filling below.
    Descarrega();
    VerificaTrocaDiaSeAtrasado();
    cupom_.CCF = Impressora().LerContador(Dado::NumCCF);
    cupom_.COO = Impressora().LerContador(Dado::NumCupom);
    cupom_.DataEmissao = Agora().date();
    AnotarConsumidor();
    GravarCupom();
}

void TVEVaRFD::VendeItem(const ItemDeVenda& item, Currency valorDescAcres)
{
    // One signed amount becomes two unsigned ones: -1.50 is a discount of 1.50 with no increase,
    // and 0.30 an increase of 0.30 with no discount.
    cupom_.Itens.push_back({item.Codigo, item.Descricao, item.Aliquota, item.Unidade, item.Qtd, item.ValorUnitario,
                            std::max<Currency>(-valorDescAcres, 0), std::max<Currency>(valorDescAcres, 0)});
    GravarCupom();
}

void TVEVaRFD::CancelaItemVendido(int numItem)
{
    // Items are numbered from 1, and a number outside the list is ignored. A cancelled item is
    // marked and not removed, so that the later ones keep their numbers.
    if (numItem < 1 || numItem > std::ssize(cupom_.Itens))
        return;
    cupom_.Itens[numItem - 1].Cancelado = 'S';
    GravarCupom();
}

void TVEVaRFD::SubTotalizaCupom(Currency descontoAcrescimo)
{
    (descontoAcrescimo > 0 ? cupom_.Acrescimo : cupom_.Desconto) = Abs(descontoAcrescimo);
    cupom_.TotalLiquido = Impressora().Subtotal();
    // Works back from the printer's total to the amount before the adjustment: a total of 95.00
    // after a discount of -5.00 gives 95.00 + 5.00 = 100.00.
    cupom_.SubTotal = ArredondarMeioPar(cupom_.TotalLiquido - descontoAcrescimo);
    GravarCupom();
}

void TVEVaRFD::EfetuaPagamento(const QString& descricaoFormaPagto, Currency valor)
{
    const TVEVaRFDPagamentoCupom pagamento{descricaoFormaPagto, valor};
    // While a coupon is waiting, the payment joins it and is written out with it. Otherwise it
    // belongs to some other document, and its line is written at once with the printer's current
    // counters.
    if (QFile::exists(NoLog(arquivoDoCupom))) {
        cupom_.Pagamentos.push_back(pagamento);
        return GravarCupom();
    }
    TVEVaECF& ecf = Impressora();
    GravarLinhasTemp(arquivoDePagamentos,
                     {pagamento.LinhaE21(ecf.LerContador(Dado::NumCupom), ecf.LerContador(Dado::NumCCF),
                                         ecf.LerContador(Dado::NumGNF))});
}

// The coupon is saved but not unloaded, because it can still be cancelled until the next document.
void TVEVaRFD::FechaCupom()
{
    AnotarConsumidor();
    GravarCupom();
}

void TVEVaRFD::CancelaCupom(int COO)
{
    // A coupon that is no longer waiting is already a line in the E14 file, and its mark has to be
    // changed there.
    if (cupom_.COO != COO || !QFile::exists(NoLog(arquivoDoCupom)))
        return CancelarCupomDescarregado(COO);
    cupom_.Cancelado = 'S';
    GravarCupom();
    Descarrega();
}

void TVEVaRFD::CancelarCupomDescarregado(int COO)
{
    const QByteArray campoDoCOO = LinhaRFD().Numero(COO, 6).Bytes();
    QByteArrayList linhas = LerLinhasTemp(arquivoDeCupons);
    // The search runs from the end, so the latest line with this COO is the one marked. When none
    // matches, the file is left untouched.
    for (QByteArray& linha : linhas | std::views::reverse) {
        if (linha.mid(TVEVaRFDCupom::posicaoDoCOO, 6) != campoDoCOO ||
            linha.size() <= TVEVaRFDCupom::posicaoDoCancelado)
            continue;
        // The check value covers the cancellation mark, so the old one is taken off before the
        // change and a new one worked out after it.
        VerificaHashLinha(linha);
        linha[TVEVaRFDCupom::posicaoDoCancelado] = 'S';
        linha = ComHash(linha);
        return GravarArquivo(NoLog(arquivoDeCupons), linhas.join("\r\n") + "\r\n");
    }
}

void TVEVaRFD::Documento(const QString& denominacao)
{
    Descarrega();
    VerificaTrocaDiaSeAtrasado();
    AnotarDocumento(denominacao.left(2).toUpper());
}

void TVEVaRFD::AnotarDocumento(const QString& denominacao)
{
    TVEVaECF& ecf = Impressora();
    // A counter is read only for the document that it belongs to, and the others are written as 0:
    // "RG" fills the first of the three fields below and leaves the next two at zeros.
    const auto soPara = [&](const char* documento, Dado contador) {
        return denominacao == documento ? ecf.LerContador(contador) : 0;
    };
    LinhaRFD linha;
    linha.Numero(ecf.LerContador(Dado::NumCupom), 6).Numero(ecf.LerContador(Dado::NumGNF), 6);
    linha.Numero(soPara("RG", Dado::NumGRG), 6)
        .Numero(soPara("CC", Dado::NumCDC), 4)
        .Numero(soPara("RZ", Dado::NumCRZ), 6);
    GravarLinhasTemp(arquivoDeDocumentos, {linha.Texto(denominacao, 2).DataHora(Agora()).Bytes()});
}

void TVEVaRFD::ReducaoZ(const QString& dadosReducaoZ)
{
    Descarrega();
    Ini reducao = Ini::DeTexto(dadosReducaoZ);
    // The printer is already in its next day. A Z taken late belongs to the day that it closed.
    const QDate diaFechado = LerData(reducao.Ler("ECF", "DataMovimento"));
    // The day is settled before the document is noted and before ArqReducaoZ is asked for its
    // path, so that both belong to the day that was closed.
    diaFechado.isValid() ? MudarDiaPara(diaFechado) : VerificaTrocaDiaSeAtrasado();
    AnotarDocumento("RZ");

    // The figures were read before the reduction, which is itself a document and a reduction.
    for (const auto& [chave, contador] : {std::pair("NumCRZ", Dado::NumCRZ), std::pair("NumCOO", Dado::NumCupom)}) {
        // A counter of 41 in the data is stored as 42. When it is absent or 0, the printer is
        // asked, and its answer is taken without adding 1.
        const qint64 antes = reducao.LerInteiro("ECF", chave);
        reducao.EscreverInteiro("ECF", chave, antes != 0 ? antes + 1 : Impressora().LerContador(contador));
    }
    reducao.Escrever("ECF", "DataHoraEmissao", FormatarDataHora(Agora(), mascaraDataHoraRFD));
    // ArquivoDoDia loads the reduction from this file, so it must be saved before GerarArqRFD
    // runs.
    reducao.Gravar(ArqReducaoZ(), Acesso::Normal, PaginaDeCodigo::Windows1252);
    GerarArqRFD();
}

// Runs at the opening and again at the closing, since the consumer may be given in between. With
// none assigned, what was noted earlier stays.
void TVEVaRFD::AnotarConsumidor()
{
    const TVEVaECFConsumidor& consumidor = Impressora().Consumidor();
    if (!consumidor.Atribuido())
        return;
    cupom_.NomeConsumidor = consumidor.Nome();
    cupom_.DoctoConsumidor = consumidor.Documento();
}

void TVEVaRFD::GravarCupom() const
{
    cupom_.GravarArqINI(NoLog(arquivoDoCupom));
}

void TVEVaRFD::Descarrega()
{
    if (QFile::exists(NoLog(arquivoDoCupom))) {
        // The printer is asked first, so that its failure cannot leave half a coupon to be written again.
        const bool arredonda = Impressora().Arredonda();
        const int GNF = Impressora().LerContador(Dado::NumGNF);
        GravarLinhasTemp(arquivoDeCupons, {cupom_.LinhaE14()});
        GravarLinhasTemp(arquivoDeItens, cupom_.LinhasE15(arredonda));
        GravarLinhasTemp(arquivoDePagamentos, cupom_.LinhasE21(GNF));
        ApagarArquivo(NoLog(arquivoDoCupom));
    }
    // Done even when no file was waiting, so that no item, payment or discount passes into the
    // next coupon.
    cupom_ = {};
}

QByteArray TVEVaRFD::CalcHashLinha(const QByteArray& linha) const
{
    if (OnCalcHashLog)
        return OnCalcHashLog(linha).trimmed();
    const QString chave = OnGetKeyHashLog ? OnGetKeyHashLog() : QString();
    // The key is added after the line's bytes, and the result fills eight digits: 47933 becomes
    // 00047933. If the key or CONT_CNPJ changes in the middle of a day, the lines already written
    // no longer match.
    return LinhaRFD().Numero(Crc16Arc(linha + Codificar(chave.isEmpty() ? CONT_CNPJ : chave)), 8).Bytes();
}

QByteArray TVEVaRFD::ComHash(const QByteArray& linha) const
{
    const QByteArray hash = CalcHashLinha(linha);
    return hash.isEmpty() ? linha : linha + separadorDoHash.toByteArray() + hash;
}

bool TVEVaRFD::VerificaHashLinha(QByteArray& linha) const
{
    // The last one, since an item's description may hold the same three characters.
    const qsizetype separador = linha.lastIndexOf(separadorDoHash);
    if (separador < 0)
        return true;
    const QByteArray gravado = linha.mid(separador + separadorDoHash.size()).trimmed();
    linha.truncate(separador);
    // Compared only after the cut, because the value was worked out over the bare line.
    return gravado == CalcHashLinha(linha);
}

void TVEVaRFD::GravarLinhasTemp(const QString& arquivo, const QByteArrayList& linhas) const
{
    QByteArray bloco;
    for (const QByteArray& linha : linhas)
        bloco += ComHash(linha) + "\r\n";
    // An empty list must not create the file, since GerarArqRFD takes a line file's existence as
    // movement in the day.
    if (!bloco.isEmpty())
        AcrescentarAoArquivo(NoLog(arquivo), bloco);
}

QByteArrayList TVEVaRFD::LerLinhasTemp(const QString& arquivo) const
{
    if (!QFile::exists(NoLog(arquivo)))
        return {};
    // Both line-end characters become separators, and the empty pieces between them are dropped,
    // so "\r\n" and "\n" read alike.
    QByteArrayList linhas = LerArquivo(NoLog(arquivo)).replace('\r', '\n').split('\n');
    linhas.removeAll("");
    return linhas;
}

} // namespace velvora::ecf
