// A large block C, filled and written in passes as a year of a busy shop would be, in the EFD and in the SEF2.
#include "base/arquivos.h"
#include "sped/icms_ipi/sped_fiscal.h"
#include "sped/sef2/sef2.h"
#include "support/goal.h"

#include <QTemporaryDir>
#include <charconv>
#include <malloc.h>

namespace velvora::sped::icms_ipi {
namespace {

constexpr int linhas = 1'000'000;
constexpr int itensPorNota = 1000;

const QString codigo = "7891000100103", descricao = "PÃO FRANCÊS", unidade = "KG", cst = "000", cfop = "5102",
              ncm = "19052090";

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

/// Lines written with no registers, no checks and no counts, into one buffer that goes to the file with every note.
/// `linha` writes the i-th line where it is given and says where it ends.
void EscreverDireto(const QString& caminho, int itens, const std::function<char*(char*, int)>& linha)
{
    QFile arquivo(caminho);
    arquivo.open(QIODevice::WriteOnly);
    constexpr qsizetype maiorLinha = 512;
    const auto buffer = std::make_unique_for_overwrite<char[]>(size_t(itensPorNota * maiorLinha));
    char* escrito = buffer.get();
    for (int i = 0; i < itens; ++i) {
        escrito = linha(escrito, i);
        if ((i + 1) % itensPorNota == 0) {
            arquivo.write(buffer.get(), escrito - buffer.get());
            escrito = buffer.get();
        }
    }
    arquivo.write(buffer.get(), escrito - buffer.get());
}

/// An amount as a whole number of cents, then the delimiter.
char* Valor(char* destino, Currency quantia)
{
    destino = Fixo(destino, quantia.Bruto() / 100, 100);
    *destino++ = '|';
    return destino;
}

/// The same C170 lines: each text is encoded once, into its place, and each amount is written from its value by
/// std::to_chars.
char* LinhaC170(char* escrito, int i)
{
    escrito = Literal(escrito, "|C170||");
    escrito = Texto(escrito, codigo);
    escrito = Texto(escrito, descricao);
    escrito = Fixo(escrito, qint64(Quantidade(i) * 100'000), 100'000);
    *escrito++ = '|';
    escrito = Texto(escrito, unidade);
    for (Currency quantia : {Total(i), Currency()})
        escrito = Valor(escrito, quantia);
    escrito = Literal(escrito, "0|");
    escrito = Texto(escrito, cst);
    escrito = Texto(escrito, cfop);
    *escrito++ = '|';
    for (Currency quantia : {Total(i), Currency(18), Icms(i), Currency(), Currency(), Currency()})
        escrito = Valor(escrito, quantia);
    escrito = Literal(escrito, "0|||");
    for (Currency quantia : {Currency(), Currency(), Currency()})
        escrito = Valor(escrito, quantia);
    return Literal(escrito, "|||||||||||||\r\n");
}

bench::Side Escrever(const std::function<void(const QString&, int)>& gerar)
{
    return [gerar](benchmark::State& state) {
        const QTemporaryDir pasta;
        for (auto _ : state)
            gerar(pasta.filePath("arquivo.txt"), linhas);
    };
}

void PreencherSef(sef2::TRegistroSEFC300& item, int i)
{
    item.NUM_ITEM = 1 + i % itensPorNota;
    item.COD_ITEM = codigo;
    item.UNID = unidade;
    item.VL_UNIT = Total(i);
    item.QTD = Currency(Quantidade(i));
    item.VL_ITEM = item.VL_BC_ICMS_I = Total(i);
    item.COD_NCM = ncm;
    item.CST = cst;
    item.CFOP = 5102;
    item.ALIQ_ICMS = 18;
    item.VL_ICMS_I = Icms(i);
}

/// The SEF2's extract of documents, one document per pass.
void GerarSef(const QString& caminho, int itens)
{
    sef2::TVEVaSEF2 sef(RelogioDoSistema());
    sef.TipoArquivo = sef2::aEDOC;
    sef.SetArquivo(caminho);
    sef.SetDT_INI({2017, 1, 1});
    sef.SetDT_FIN({2017, 1, 31});
    sef.Bloco_C.New<sef2::TRegistroSEFC001>();
    sef.IniciaGeracao();
    for (int i = 0; i < itens; i += itensPorNota) {
        sef.Bloco_C.New<sef2::TRegistroSEFC020>();
        for (int item = i; item < i + itensPorNota; ++item)
            PreencherSef(sef.Bloco_C.New<sef2::TRegistroSEFC300>(), item);
        sef.WriteBloco_C(false);
    }
    sef.SaveFileTXT();
}

/// The same C300 lines, as LinhaC170 writes its own.
char* LinhaC300(char* escrito, int i)
{
    escrito = Literal(escrito, "|C300|");
    escrito = std::to_chars(escrito, escrito + 12, 1 + i % itensPorNota).ptr;
    *escrito++ = '|';
    escrito = Texto(escrito, codigo);
    escrito = Texto(escrito, unidade);
    escrito = Fixo(escrito, Total(i).Bruto() / 10, 1'000);
    *escrito++ = '|';
    escrito = Fixo(escrito, Currency(Quantidade(i)).Bruto() / 10, 1'000);
    *escrito++ = '|';
    for (Currency quantia : {Currency(), Currency(), Total(i)})
        escrito = Valor(escrito, quantia);
    escrito = Texto(escrito, ncm);
    escrito = Texto(escrito, cst);
    escrito = std::to_chars(escrito, escrito + 12, 5102).ptr;
    *escrito++ = '|';
    for (Currency quantia : {Total(i), Currency(18), Icms(i), Currency()})
        escrito = Valor(escrito, quantia);
    *escrito++ = '|';
    escrito = Valor(escrito, Currency());
    return Literal(escrito, "|||\r\n");
}

/// The floor of a writer that writes `itens` lines to a file: the plain loop's lines, checked to be among ours.
bench::Side Direto(const std::function<void(const QString&, int)>& nosso, const std::function<char*(char*, int)>& linha)
{
    return [nosso, linha](benchmark::State& state) {
        const QTemporaryDir pasta;
        const QString doNosso = pasta.filePath("nosso.txt"), direto = pasta.filePath("direto.txt");
        nosso(doNosso, itensPorNota);
        EscreverDireto(direto, itensPorNota, linha);
        if (!LerArquivo(doNosso).contains(LerArquivo(direto)))
            state.SkipWithError("the plain loop does not write the same bytes");

        for (auto _ : state)
            EscreverDireto(direto, linhas, linha);
    };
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

void GerarEfd(const QString& caminho, int itens)
{
    Gerar(caminho, itens);
}

const bench::Goal escrita{"sped.write", 2, Escrever(GerarEfd), Direto(GerarEfd, LinhaC170)};
const bench::Goal sef{"sef2.write", 2, Escrever(GerarSef), Direto(GerarSef, LinhaC300)};
const bench::Goal memoria{"sped.memory", 1.5, PicoDeMemoria(linhas), PicoDeMemoria(linhas / 10)};

} // namespace
} // namespace velvora::sped::icms_ipi
