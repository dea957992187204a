// A large block C, filled and written in passes as a year of a busy shop would be, in the EFD and in the SEF2;
// against the same file written by the bare library.
#include "sped/icms_ipi/sped_fiscal.h"
#include "sped/sef2/sef2.h"
#include "support/arquivos_escritos.h"
#include "support/goal.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <malloc.h>

namespace velvora::sped::icms_ipi {
namespace {

using bench::Arquivos;

constexpr int linhas = 1'000'000;
constexpr int itensPorNota = 1000;

const QString codigo = "7891000100103", descricao = "PÃO FRANCÊS", unidade = "KG", cst = "000", cfop = "5102",
              ncm = "19052090";

// The items' values, in whole units of their last decimal place, as the floor writes them.
qint64 QuantidadeEmMilesimos(int i)
{
    return 125 * (1 + i % 80);
}

qint64 CentavosDoTotal(int i)
{
    return 100 + i % 99'991;
}

qint64 CentavosDoIcms(int i)
{
    return 18 + i % 17'989;
}

double Quantidade(int i)
{
    return double(QuantidadeEmMilesimos(i)) / 1000;
}

Currency Total(int i)
{
    return Currency::DeCentavos(CentavosDoTotal(i));
}

Currency Icms(int i)
{
    return Currency::DeCentavos(CentavosDoIcms(i));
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

void GerarEfd(const QString& caminho, int itens)
{
    Gerar(caminho, itens);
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

// The floor. It knows the layout of each line, as a writer of this one file would, and does only what the bytes
// need, with no registers, checks or counts kept as it goes: each text of the items is encoded once for the file,
// each number goes from its value into its place with one std::to_chars, the lines that hold nothing of the items
// (the header, each note's own line, the empty blocks) are fixed texts, and the totals of the closing lines are
// worked out from the number of items.

using Destino = char*;

template <std::size_t tamanho>
Destino Literal(Destino destino, const char (&texto)[tamanho])
{
    return static_cast<Destino>(std::memcpy(destino, texto, tamanho - 1)) + tamanho - 1;
}

/// A text already encoded, then the delimiter.
Destino Texto(Destino destino, const std::string& texto)
{
    destino = static_cast<Destino>(std::memcpy(destino, texto.data(), texto.size())) + texto.size();
    *destino++ = '|';
    return destino;
}

Destino Inteiro(Destino destino, qint64 numero)
{
    destino = std::to_chars(destino, destino + 20, numero).ptr;
    *destino++ = '|';
    return destino;
}

/// `inteiro` over ten to the `casas`, with a comma before its fraction and a digit at least before the comma, then
/// the delimiter. From one std::to_chars: a number of one or more units has its fraction moved one place to make
/// room for the comma; one below a unit is "0," and its digits after the zeros that its fraction needs, and a zero is
/// that text alone.
template <int casas>
Destino Decimal(Destino destino, qint64 inteiro)
{
    constexpr qint64 unidade = [] {
        qint64 potencia = 1;
        for (int i = 0; i < casas; ++i)
            potencia *= 10;
        return potencia;
    }();
    if (inteiro >= unidade) {
        char* const fim = std::to_chars(destino, destino + 20, inteiro).ptr;
        std::memmove(fim - casas + 1, fim - casas, casas);
        fim[-casas] = ',';
        fim[1] = '|';
        return fim + 2;
    }
    char* const fim = std::copy_n("0,00000", 2 + casas, destino);
    if (inteiro > 0) {
        char digitos[2 * casas];
        std::memset(digitos, '0', casas);
        const char* const fimDosDigitos = std::to_chars(digitos + casas, digitos + 2 * casas, inteiro).ptr;
        std::memcpy(fim - casas, fimDosDigitos - casas, casas);
    }
    *fim = '|';
    return fim + 1;
}

Destino Valor(Destino destino, qint64 centavos)
{
    return Decimal<2>(destino, centavos);
}

/// A line of one register and one number.
Destino Contagem(Destino destino, const char* registro, qint64 numero)
{
    *destino++ = '|';
    destino = static_cast<Destino>(std::memcpy(destino, registro, 4)) + 4;
    *destino++ = '|';
    destino = Inteiro(destino, numero);
    return Literal(destino, "\r\n");
}

/// The closing block: how many lines of each register, in the file's order, then the block's and the file's lines.
Destino Bloco9(Destino destino, std::initializer_list<std::pair<const char*, qint64>> registros, qint64 antes)
{
    const qint64 tipos = qint64(registros.size()) + 4; // with 9001, 9900, 9990 and 9999
    destino = Literal(destino, "|9001|0|\r\n");
    const auto total = [&](const char* registro, qint64 quantas) {
        destino = Literal(destino, "|9900|");
        destino = static_cast<Destino>(std::memcpy(destino, registro, 4)) + 4;
        *destino++ = '|';
        destino = Inteiro(destino, quantas);
        destino = Literal(destino, "\r\n");
    };
    for (const auto& [registro, quantas] : registros)
        total(registro, quantas);
    total("9001", 1);
    total("9900", tipos);
    total("9990", 1);
    total("9999", 1);
    destino = Contagem(destino, "9990", tipos + 3);
    return Contagem(destino, "9999", antes + tipos + 3);
}

std::string Codificado(const QString& texto)
{
    QStringEncoder codificar("windows-1252");
    return QByteArray(codificar(texto)).toStdString();
}

/// The items' texts, as they go to the file.
struct Textos {
    std::string codigo = Codificado(icms_ipi::codigo), descricao = Codificado(icms_ipi::descricao),
                unidade = Codificado(icms_ipi::unidade), cst = Codificado(icms_ipi::cst),
                cfop = Codificado(icms_ipi::cfop), ncm = Codificado(icms_ipi::ncm);
};

/// How the floor writes one kind of file: the lines before the items, the i-th item's line (with its note's line
/// before the note's first item) and the lines after the last of `itens`.
struct Leiaute {
    Destino (*inicio)(Destino);
    Destino (*item)(Destino, const Textos&, int i);
    Destino (*fim)(Destino, int itens);
};

qint64 Notas(int itens)
{
    return (itens + itensPorNota - 1) / itensPorNota;
}

Destino InicioEfd(Destino destino)
{
    return Literal(destino, "|0000|001|0|01012017|31012017||||||0000000|||A|0|\r\n"
                            "|0001|1|\r\n"
                            "|0990|3|\r\n"
                            "|C001|0|\r\n");
}

Destino ItemEfd(Destino destino, const Textos& textos, int i)
{
    if (i % itensPorNota == 0)
        destino = Literal(destino, "|C100|0|0|||00||||||0,00|0|0,00|0,00|0,00|0|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"
                                   "0,00|||||\r\n");
    destino = Literal(destino, "|C170||");
    destino = Texto(destino, textos.codigo);
    destino = Texto(destino, textos.descricao);
    destino = Decimal<5>(destino, QuantidadeEmMilesimos(i) * 100);
    destino = Texto(destino, textos.unidade);
    destino = Valor(destino, CentavosDoTotal(i));
    destino = Valor(destino, 0);
    destino = Literal(destino, "0|");
    destino = Texto(destino, textos.cst);
    destino = Texto(destino, textos.cfop);
    *destino++ = '|';
    destino = Valor(destino, CentavosDoTotal(i));
    destino = Valor(destino, 1800);
    destino = Valor(destino, CentavosDoIcms(i));
    for (int zero = 0; zero < 3; ++zero)
        destino = Valor(destino, 0);
    destino = Literal(destino, "0|||");
    for (int zero = 0; zero < 3; ++zero)
        destino = Valor(destino, 0);
    return Literal(destino, "|||||||||||||\r\n");
}

Destino FimEfd(Destino destino, int itens)
{
    const qint64 notas = Notas(itens);
    destino = Contagem(destino, "C990", 2 + notas + itens);
    destino = Literal(destino, "|D001|1|\r\n|D990|2|\r\n|E001|1|\r\n|E990|2|\r\n|G001|1|\r\n|G990|2|\r\n"
                               "|H001|1|\r\n|H990|2|\r\n|K001|1|\r\n|K990|2|\r\n|1001|1|\r\n|1990|2|\r\n");
    return Bloco9(destino,
                  {{"0000", 1},
                   {"0001", 1},
                   {"0990", 1},
                   {"C001", 1},
                   {"C100", notas},
                   {"C170", itens},
                   {"C990", 1},
                   {"D001", 1},
                   {"D990", 1},
                   {"E001", 1},
                   {"E990", 1},
                   {"G001", 1},
                   {"G990", 1},
                   {"H001", 1},
                   {"H990", 1},
                   {"K001", 1},
                   {"K990", 1},
                   {"1001", 1},
                   {"1990", 1}},
                  3 + 2 + notas + itens + 12);
}

Destino InicioSef(Destino destino)
{
    return Literal(destino, "|0000|LFPD|01012017|31012017|||||0000000||||2000|0|20||||||\r\n"
                            "|0001|0|\r\n"
                            "|0005||203||00000000||||||||||\r\n"
                            "|0030|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|\r\n"
                            "|0100||203||||00000000||||||0000000||||||\r\n"
                            "|0990|6|\r\n"
                            "|C001|0|\r\n");
}

Destino ItemSef(Destino destino, const Textos& textos, int i)
{
    if (i % itensPorNota == 0)
        destino = Literal(destino, "|C020|0|0||01|00|000|0||||||0,00|0,00|0,00|0,00|0,00|0,00|0,00||0,00|0,00|"
                                   "|||||\r\n");
    destino = Literal(destino, "|C300|");
    destino = Inteiro(destino, 1 + i % itensPorNota);
    destino = Texto(destino, textos.codigo);
    destino = Texto(destino, textos.unidade);
    destino = Decimal<3>(destino, CentavosDoTotal(i) * 10);
    destino = Decimal<3>(destino, QuantidadeEmMilesimos(i));
    destino = Valor(destino, 0);
    destino = Valor(destino, 0);
    destino = Valor(destino, CentavosDoTotal(i));
    destino = Texto(destino, textos.ncm);
    destino = Texto(destino, textos.cst);
    destino = Inteiro(destino, 5102);
    destino = Valor(destino, CentavosDoTotal(i));
    destino = Valor(destino, 1800);
    destino = Valor(destino, CentavosDoIcms(i));
    destino = Valor(destino, 0);
    *destino++ = '|';
    destino = Valor(destino, 0);
    return Literal(destino, "|||\r\n");
}

Destino FimSef(Destino destino, int itens)
{
    const qint64 notas = Notas(itens);
    destino = Contagem(destino, "C990", 2 + notas + itens);
    return Bloco9(destino,
                  {{"0000", 1},
                   {"0001", 1},
                   {"0005", 1},
                   {"0030", 1},
                   {"0100", 1},
                   {"0990", 1},
                   {"C001", 1},
                   {"C020", notas},
                   {"C300", itens},
                   {"C990", 1}},
                  6 + 2 + notas + itens);
}

constexpr Leiaute efd{InicioEfd, ItemEfd, FimEfd}, sef{InicioSef, ItemSef, FimSef};

bool Gravar(std::FILE* arquivo, const char* inicio, const char* fim)
{
    return std::fwrite(inicio, 1, size_t(fim - inicio), arquivo) == size_t(fim - inicio);
}

constexpr size_t maiorLinha = 256, buffer = (itensPorNota + 64) * maiorLinha;

/// Into one buffer, which goes to the file with one write each note's lines, and is then filled again from its
/// start: a buffer of the whole file, written once, took some half as long again, its 136 MB going out to the memory
/// and being read back for the write, where a note's lines stay in the processor's cache.
template <const Leiaute& leiaute>
bool EscreverDireto(const QString& caminho, int itens, char* inicio)
{
    std::FILE* arquivo = std::fopen(qPrintable(caminho), "wb");
    if (!arquivo)
        return false;
    std::setvbuf(arquivo, nullptr, _IONBF, 0);
    const Textos textos;
    Destino destino = leiaute.inicio(inicio);
    bool gravado = true;
    for (int i = 0; i < itens; ++i) {
        destino = leiaute.item(destino, textos, i);
        if ((i + 1) % itensPorNota == 0) {
            gravado &= Gravar(arquivo, inicio, destino);
            destino = inicio;
        }
    }
    destino = leiaute.fim(destino, itens);
    gravado &= Gravar(arquivo, inicio, destino);
    return std::fclose(arquivo) == 0 && gravado;
}

using Gerador = void (*)(const QString&, int);

bench::Side Nosso(Gerador gerar, Arquivos onde)
{
    return [gerar, onde](benchmark::State& state) {
        const QTemporaryDir pasta(bench::ModeloDePasta(onde));
        const QString nosso = pasta.filePath("nosso.txt");
        for (auto _ : state) {
            bench::PrepararRodada(state, nosso);
            gerar(nosso, linhas);
        }
    };
}

/// The floor's file is ours, all of it, which each run checks once it is timed.
template <const Leiaute& leiaute>
bench::Side Piso(Gerador gerar, Arquivos onde)
{
    return [gerar, onde](benchmark::State& state) {
        const QTemporaryDir pasta(bench::ModeloDePasta(onde));
        const QString nosso = pasta.filePath("nosso.txt"), doPiso = pasta.filePath("piso.txt");
        const auto bytes = std::make_unique_for_overwrite<char[]>(buffer);
        for (auto _ : state) {
            bench::PrepararRodada(state, doPiso);
            if (!EscreverDireto<leiaute>(doPiso, linhas, bytes.get())) {
                state.SkipWithError("the floor could not write its file");
                return;
            }
        }
        gerar(nosso, linhas);
        if (const QString diferenca = bench::Diferenca(nosso, doPiso); !diferenca.isEmpty())
            state.SkipWithError(qPrintable(diferenca));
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

const bench::Goal escrita{"sped.write", 2, Nosso(GerarEfd, Arquivos::EmMemoria),
                          Piso<efd>(GerarEfd, Arquivos::EmMemoria)};
const bench::Goal escritaNoDisco{"sped.write.disk", 2, Nosso(GerarEfd, Arquivos::NoDisco),
                                 Piso<efd>(GerarEfd, Arquivos::NoDisco)};
const bench::Goal escritaSef{"sef2.write", 2, Nosso(GerarSef, Arquivos::EmMemoria),
                             Piso<sef>(GerarSef, Arquivos::EmMemoria)};
const bench::Goal sefNoDisco{"sef2.write.disk", 2, Nosso(GerarSef, Arquivos::NoDisco),
                             Piso<sef>(GerarSef, Arquivos::NoDisco)};
const bench::Goal memoria{"sped.memory", 1.5, PicoDeMemoria(linhas), PicoDeMemoria(linhas / 10)};

} // namespace
} // namespace velvora::sped::icms_ipi
