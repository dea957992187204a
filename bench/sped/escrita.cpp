// A large block C, filled and written in passes as a year of a busy shop would be.
#include "base/arquivos.h"
#include "sped/icms_ipi/sped_fiscal.h"
#include "support/goal.h"

#include <QTemporaryDir>
#include <charconv>
#include <malloc.h>

namespace velvora::sped::icms_ipi {
namespace {

constexpr int linhas = 1'000'000;
constexpr int itensPorNota = 1000;

const QString codigo = "7891000100103", descricao = "PÃO FRANCÊS", unidade = "KG", cst = "000", cfop = "5102";

double Quantidade(int i)
{
    return 0.125 * (1 + i % 80);
}

Currency Total(int i)
{
    return Currency::DeCentavos(100 + i % 99'991);
}

Currency Icms(int i)
{
    return Currency::DeCentavos(18 + i % 17'989);
}

void Preencher(TRegistroC170& item, int i)
{
    item.COD_ITEM = codigo;
    item.DESCR_COMPL = descricao;
    item.QTD = Quantidade(i);
    item.UNID = unidade;
    item.VL_ITEM = item.VL_BC_ICMS = Total(i);
    item.CST_ICMS = cst;
    item.CFOP = cfop;
    item.ALIQ_ICMS = 18;
    item.VL_ICMS = Icms(i);
}

size_t MemoriaEmUso()
{
    const auto uso = mallinfo2();
    return uso.uordblks + uso.hblkhd;
}

/// One note per pass. `aposPreencher` runs when a pass holds the most.
void Gerar(
    const QString& caminho, int itens, const std::function<void()>& aposPreencher = [] {})
{
    TVEVaSPEDFiscal sped(RelogioDoSistema());
    sped.SetArquivo(caminho);
    sped.SetDT_INI({2017, 1, 1});
    sped.SetDT_FIN({2017, 1, 31});
    sped.Bloco_C.New<TRegistroC001>().IND_MOV = TVEVaIndMov::imComDados;
    sped.IniciaGeracao();
    for (int i = 0; i < itens; i += itensPorNota) {
        sped.Bloco_C.New<TRegistroC100>();
        for (int item = i; item < i + itensPorNota; ++item)
            Preencher(sped.Bloco_C.New<TRegistroC170>(), item);
        aposPreencher();
        sped.WriteBloco_C(false);
    }
    sped.SaveFileTXT();
}

/// `inteiro` over ten to the `casas`, in Brazil's manner: the fraction is written with a leading 1 that keeps its
/// zeros, and the comma takes the 1's place.
char* Fixo(char* destino, qint64 inteiro, qint64 escala)
{
    char* const virgula = std::to_chars(destino, destino + 20, inteiro / escala).ptr;
    char* const fim = std::to_chars(virgula, virgula + 20, escala + inteiro % escala).ptr;
    *virgula = ',';
    return fim;
}

/// These texts are the same in Latin-1 as in Windows-1252: each character is its byte.
char* Texto(char* destino, const QString& texto)
{
    for (const QChar caractere : texto)
        *destino++ = char(caractere.unicode());
    *destino++ = '|';
    return destino;
}

template <std::size_t tamanho>
char* Literal(char* destino, const char (&texto)[tamanho])
{
    return std::copy_n(texto, tamanho - 1, destino);
}

/// The same C170 lines with no registers, no checks and no counts, in one buffer that is written to the file with
/// every note: each text is encoded once, into its place, and each amount, a whole number of cents, is written from
/// its value by std::to_chars.
void GerarDireto(const QString& caminho, int itens)
{
    QFile arquivo(caminho);
    arquivo.open(QIODevice::WriteOnly);
    constexpr qsizetype maiorLinha = 512;
    const auto buffer = std::make_unique_for_overwrite<char[]>(size_t(itensPorNota * maiorLinha));
    char* escrito = buffer.get();
    const auto valor = [&escrito](Currency quantia) {
        escrito = Fixo(escrito, quantia.Bruto() / 100, 100);
        *escrito++ = '|';
    };
    for (int i = 0; i < itens; ++i) {
        escrito = Literal(escrito, "|C170||");
        escrito = Texto(escrito, codigo);
        escrito = Texto(escrito, descricao);
        escrito = Fixo(escrito, qint64(Quantidade(i) * 100'000), 100'000);
        *escrito++ = '|';
        escrito = Texto(escrito, unidade);
        for (Currency quantia : {Total(i), Currency()})
            valor(quantia);
        escrito = Literal(escrito, "0|");
        escrito = Texto(escrito, cst);
        escrito = Texto(escrito, cfop);
        *escrito++ = '|';
        for (Currency quantia : {Total(i), Currency(18), Icms(i), Currency(), Currency(), Currency()})
            valor(quantia);
        escrito = Literal(escrito, "0|||");
        for (Currency quantia : {Currency(), Currency(), Currency()})
            valor(quantia);
        escrito = Literal(escrito, "|||||||||||||\r\n");
        if ((i + 1) % itensPorNota == 0) {
            arquivo.write(buffer.get(), escrito - buffer.get());
            escrito = buffer.get();
        }
    }
    arquivo.write(buffer.get(), escrito - buffer.get());
}

void Escrever(benchmark::State& state)
{
    const QTemporaryDir pasta;
    for (auto _ : state)
        Gerar(pasta.filePath("efd.txt"), linhas);
}

void EscreverDireto(benchmark::State& state)
{
    const QTemporaryDir pasta;
    const QString nosso = pasta.filePath("efd.txt"), direto = pasta.filePath("direto.txt");
    Gerar(nosso, itensPorNota);
    GerarDireto(direto, itensPorNota);
    if (!LerArquivo(nosso).contains(LerArquivo(direto)))
        state.SkipWithError("the plain loop does not write the same bytes");

    for (auto _ : state)
        GerarDireto(direto, linhas);
}

bench::Side PicoDeMemoria(int itens)
{
    return [itens](benchmark::State& state) {
        const QTemporaryDir pasta;
        const size_t antes = MemoriaEmUso();
        size_t pico = antes;
        for (auto _ : state)
            Gerar(pasta.filePath("efd.txt"), itens, [&] { pico = std::max(pico, MemoriaEmUso()); });
        state.counters["figure"] = double(pico - antes) / 1024;
    };
}

const bench::Goal escrita{"sped.write", 2, Escrever, EscreverDireto};
const bench::Goal memoria{"sped.memory", 1.5, PicoDeMemoria(linhas), PicoDeMemoria(linhas / 10)};

} // namespace
} // namespace velvora::sped::icms_ipi
