// Reading a return of Banco do Brasil, CNAB 240, against parsing its fields with the bare library and making the
// same title objects; and the most memory that the reading holds, against what those titles hold.
#include "bancos.h"
#include "support/goal.h"
#include "support/pico_do_heap.h"

#include <charconv>
#include <deque>

namespace velvora::boleto {
namespace {

// The sequence number of a record has five digits and each title takes two records, so 49,999
// titles are the most that this file can number.
constexpr int titulos = 10'000;

// Positions count from 1, as Ler's do. Each text replaces as many blanks as it has bytes, so it
// must end by position 240: a longer record would put every later one out of Ler's step.
QByteArray Registro240(std::initializer_list<std::pair<int, QByteArray>> campos)
{
    QByteArray registro(240, ' ');
    for (const auto& [de, texto] : campos)
        registro.replace(de - 1, texto.size(), texto);
    return registro + "\r\n";
}

// Pads but never cuts: a number wider than `largura` keeps all its digits and runs into the next
// field.
QByteArray Zeros(qint64 numero, int largura)
{
    return QByteArray::number(numero).rightJustified(largura, '0');
}

// As the bank sends it to the issuer of bancada::Cobranca: every title paid, some with interest.
QByteArray Arquivo()
{
    QByteArray arquivo = Registro240({{1, "00100000"},
                                      {18, "211222333000181001234567"},
                                      {53, "00345X0000000678901"},
                                      {73, "POSTO SAO JOAO"},
                                      {143, "212042024"},
                                      {158, "000031"}});
    arquivo += Registro240({{1, "00100011T"}});
    // Each title is a T record followed at once by its U record, the order that Ler relies on.
    // Title 3 takes records 5 and 6, is worth 1,000.03 and, with 1.50 of interest, is paid with
    // 1,001.53.
    for (int numero = 1; numero <= titulos; ++numero) {
        const qint64 valor = 100'000 + numero, juros = numero % 3 == 0 ? 150 : 0;
        // The first text puts the record type 3 at position 8, the sequence at 9 to 13, the
        // segment at 14 and the occurrence 06 at 16 and 17. In the second, the title's number
        // falls at 45 to 54 and the 7 at 58, where Ler looks for them.
        arquivo += Registro240({{1, "0010001"
                                    "3" +
                                        Zeros(2 * numero - 1, 5) + "T 06"},
                                {38, "1234567" + Zeros(numero, 10) + "   7"},
                                {59, "NF" + QByteArray::number(numero)},
                                {74, "10042024" + Zeros(valor, 15)},
                                {106, QByteArray::number(numero)},
                                {199, Zeros(250, 15)}});
        // The amounts not given here, such as 33 to 47, stay blank, and Numero reads them as zero.
        // The last text is two dates in a row, at 138 and 146.
        arquivo += Registro240({{1, "0010001"
                                    "3" +
                                        Zeros(2 * numero, 5) + "U 06"},
                                {18, Zeros(juros, 15)},
                                {78, Zeros(valor + juros, 15)},
                                {138, "0904202410042024"}});
    }
    // The batch counts its own header and trailer besides the titles' records, 20,002 in all; the
    // file's trailer below counts two more, 20,004.
    arquivo += Registro240({{1, "00100015"}, {18, Zeros(2 * titulos + 2, 6)}});
    arquivo += Registro240({{1, "00199999"}, {18, "000001" + Zeros(2 * titulos + 4, 6)}});
    return arquivo;
}

// Built at the first call and kept, so both sides and the check read the same bytes.
const QByteArray& OArquivo()
{
    static const QByteArray arquivo = Arquivo();
    return arquivo;
}

// Starts with no titles, since they are to come from the file.
std::unique_ptr<TVEVaBoleto> Cobranca()
{
    return bancada::Cobranca(cobBancoDoBrasil, 0);
}

void Nossa(benchmark::State& state)
{
    const auto cobranca = Cobranca();
    for (auto _ : state)
        cobranca->LerRetorno(OArquivo());
}

// The floor's reading: the positions of Banco do Brasil's segments T and U, with std::from_chars.
qint64 Numero(const char* linha, int de, int ate)
{
    // The zero matters: std::from_chars leaves the number untouched when the field does not start
    // with a digit, as in a blank one.
    qint64 numero = 0;
    // Both ends are counted from 1 and included: 82 to 96 are the 15 bytes from offset 81 to 95.
    std::from_chars(linha + de - 1, linha + ate, numero);
    return numero;
}

QDate Data(const char* linha, int de)
{
    // Day, month and year in eight digits: "10042024" is 10 April 2024. A day of zeros or blanks
    // gives a null date.
    const int dia = int(Numero(linha, de, de + 1));
    return dia == 0 ? QDate() : QDate(int(Numero(linha, de + 4, de + 7)), int(Numero(linha, de + 2, de + 3)), dia);
}

Currency Valor(const char* linha, int de, int ate)
{
    // The field holds cents with no separator, so 000000000100003 is 1,000.03.
    return Currency::DeCentavos(Numero(linha, de, ate));
}

QString Texto(const char* linha, int de, int ate)
{
    // Keeps the blanks at the end: the document of title 1 is "NF1" and twelve blanks. Conferir
    // compares texts exactly, so trimming here would make it differ from a title that keeps them.
    return QString::fromLatin1(linha + de - 1, ate - de + 1);
}

// One pass over the file: a T record makes a title and the U record after it completes that title.
// Headers and trailers are passed over by their type.
std::deque<TVEVaTitulo> Ler(const TVEVaBoleto& cobranca, const QByteArray& arquivo)
{
    std::deque<TVEVaTitulo> lidos;
    // The step is the 240 bytes of a record and its line end, with no search for the latter, so
    // every record must have exactly that length.
    for (const char* linha = arquivo.constData(); linha < arquivo.constEnd(); linha += 242) {
        if (linha[7] != '3')
            continue;
        if (linha[13] == 'T') {
            TVEVaTitulo& titulo = lidos.emplace_back(cobranca);
            titulo.NumeroDocumento = Texto(linha, 59, 73);
            titulo.Vencimento = Data(linha, 74);
            titulo.ValorDocumento = Valor(linha, 82, 96);
            titulo.SeuNumero = Texto(linha, 106, 130);
            titulo.ValorDespesaCobranca = Valor(linha, 199, 213);
            titulo.SetCarteira(QString(QChar(linha[57])));
            titulo.SetNossoNumero(Texto(linha, 45, 54));
            // The file made above holds only 06, so its titles are all paid.
            titulo.OcorrenciaOriginal.Tipo =
                Numero(linha, 16, 17) == 6 ? toRetornoLiquidado : toRetornoOutrasOcorrencias;
        } else if (linha[13] == 'U') {
            // Needs a T record before it, since back() of an empty deque is undefined.
            TVEVaTitulo& titulo = lidos.back();
            titulo.ValorMoraJuros = Valor(linha, 18, 32);
            titulo.ValorDesconto = Valor(linha, 33, 47);
            titulo.ValorAbatimento = Valor(linha, 48, 62);
            titulo.ValorIOF = Valor(linha, 63, 77);
            titulo.ValorRecebido = Valor(linha, 78, 92);
            titulo.ValorOutrasDespesas = Valor(linha, 108, 122);
            titulo.ValorOutrosCreditos = Valor(linha, 123, 137);
            titulo.DataOcorrencia = Data(linha, 138);
            titulo.DataCredito = Data(linha, 146);
        }
    }
    return lidos;
}

// Every member of a title, so that ours may set nothing that the floor's leaves out.
auto Campos(const Participante& p)
{
    // Ties references instead of copying, so the result must not outlive the participant.
    return std::tie(p.Pessoa, p.CNPJCPF, p.Logradouro, p.Numero, p.Complemento, p.Bairro, p.Cidade, p.UF, p.CEP,
                    p.Email, p.Fone);
}

auto Campos(const TVEVaSacado& s)
{
    const TVEVaSacadoAvalista& avalista = s.SacadoAvalista;
    // The cast picks the overload for Participante; without it the call would choose this same
    // function again.
    return std::tuple_cat(Campos(static_cast<const Participante&>(s)), std::tie(s.NomeSacado),
                          Campos(static_cast<const Participante&>(avalista)),
                          std::tie(avalista.NomeAvalista, avalista.InscricaoNr));
}

auto Campos(const TVEVaTitulo& t)
{
    // A member added to the title has to be added here too, or a difference in it passes
    // unnoticed. The last two values are held by value, as std::tie does not take temporaries.
    return std::tuple_cat(
        std::tie(t.NumeroDocumento, t.SeuNumero, t.EspecieDoc, t.EspecieMod, t.Aceite, t.CarteiraEnvio, t.CaracTitulo,
                 t.TipoImpressao, t.LocalPagamento, t.UsoBanco, t.Referencia, t.Versao, t.TextoLivre),
        Campos(t.Sacado),
        std::tie(t.Vencimento, t.DataDocumento, t.DataProcessamento, t.DataAbatimento, t.DataDesconto, t.DataMoraJuros,
                 t.DataProtesto, t.TipoDiasProtesto, t.ValorDocumento, t.ValorAbatimento, t.ValorDesconto,
                 t.ValorDescontoAntDia, t.ValorMoraJuros, t.ValorIOF, t.PercentualMulta, t.MultaValorFixo, t.Mensagem,
                 t.Informativo, t.Instrucoes, t.Instrucao1, t.Instrucao2, t.Instrucao3, t.OcorrenciaOriginal.Tipo,
                 t.DataOcorrencia, t.DataCredito, t.DataBaixa, t.ValorRecebido, t.ValorPago, t.ValorDespesaCobranca,
                 t.ValorOutrasDespesas, t.ValorOutrosCreditos, t.MotivoRejeicaoComando,
                 t.DescricaoMotivoRejeicaoComando, t.CodigoLiquidacao, t.CodigoLiquidacaoDescricao, t.Liquidacao.Banco,
                 t.Liquidacao.Agencia, t.Liquidacao.Origem, t.Liquidacao.FormaPagto, t.Carteira(), t.NossoNumero(),
                 t.CodigoMora(), t.CodigoGeracao()),
        std::tuple(t.TotalParcelas(), t.Parcela()));
}

bool Iguais(const TVEVaTitulo& a, const TVEVaTitulo& b)
{
    return Campos(a) == Campos(b);
}

/// Once a run of the floor is timed: its titles are ours, every one of them and all of each.
void Conferir(benchmark::State& state, const std::deque<TVEVaTitulo>& doPiso)
{
    const auto cobranca = Cobranca();
    cobranca->LerRetorno(OArquivo());
    const std::deque<TVEVaTitulo>& nossos = cobranca->ListadeBoletos;
    // The sizes are compared first because this form of std::equal takes the second range to be at
    // least as long as the first.
    if (nossos.size() != doPiso.size() || !std::equal(nossos.begin(), nossos.end(), doPiso.begin(), Iguais))
        state.SkipWithError("the floor made other titles than ours");
}

void Piso(benchmark::State& state)
{
    const auto cobranca = Cobranca();
    // DoNotOptimize keeps the compiler from dropping a reading whose titles nobody uses.
    for (auto _ : state)
        benchmark::DoNotOptimize(Ler(*cobranca, OArquivo()));
    // Reads once more after the loop, so that the comparison stays out of the time.
    Conferir(state, Ler(*cobranca, OArquivo()));
}

void NossaMemoria(benchmark::State& state)
{
    double pico = 0;
    for (auto _ : state) {
        const auto cobranca = Cobranca();
        // The component is made outside the measured function, which holds the reading alone, and
        // the highest peak of the iterations is kept.
        pico = std::max(pico, bench::PicoDoHeap([&] { cobranca->LerRetorno(OArquivo()); }));
    }
    state.counters["figure"] = pico;
}

void MemoriaDoPiso(benchmark::State& state)
{
    double pico = 0;
    for (auto _ : state) {
        const auto cobranca = Cobranca();
        std::deque<TVEVaTitulo> lidos;
        // The deque lives outside the measured function, so the titles are still held when it
        // ends, as ours are in their component. The assignment moves them, with no second copy.
        pico = std::max(pico, bench::PicoDoHeap([&] { lidos = Ler(*cobranca, OArquivo()); }));
    }
    const auto cobranca = Cobranca();
    Conferir(state, Ler(*cobranca, OArquivo()));
    state.counters["figure"] = pico;
}

// The first pair sets no counter of its own, while the memory pair hands over its peak as
// "figure".
const bench::Goal leitura{"cnab.read", 2, Nossa, Piso};
const bench::Goal memoria{"cnab.memory", 1.1, NossaMemoria, MemoriaDoPiso};

} // namespace
} // namespace velvora::boleto
