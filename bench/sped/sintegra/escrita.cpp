// The Sintegra writer must stay linear where it matches and sorts: vehicles to items, coupon items to their day; and
// its lines must cost little more than the same bytes written by a plain loop.
#include "base/arquivos.h"
#include "sped/sintegra/sintegra.h"
#include "support/goal.h"

#include <QTemporaryDir>
#include <charconv>

namespace velvora::sped::sintegra {
namespace {

bench::Side Escrever(int itens)
{
    return [itens](benchmark::State& state) {
        const QTemporaryDir pasta;
        for (auto _ : state) {
            // The making of the records counts, as the user waits for it too.
            TVEVaSintegra sintegra;
            sintegra.FileName = pasta.filePath("sintegra.txt");
            for (int i = 0; i < itens; ++i) {
                const QString numero = QString::number(itens - i);
                const QDate dia = QDate(2017, 1, 1).addDays(i / 20);
                sintegra.Registros54.push_back({.Numero = numero, .NumeroItem = 1, .Valor = i});
                sintegra.Registros56.push_back({.Numero = numero, .NumeroItem = 1});
                if (i % 20 == 0)
                    sintegra.Registros60M.push_back({.Emissao = dia, .NumSerie = "EC01", .ModeloDoc = "2D"});
                sintegra.Registros60I.push_back({.Emissao = dia, .NumSerie = "EC01", .Codigo = numero, .Valor = i});
                sintegra.Registros75.Add({.Codigo = numero, .Descricao = "Pão de açúcar"});
            }
            sintegra.GeraArquivo();
        }
    };
}

const bench::Goal escrever{"sintegra.write", 11, Escrever(20'000), Escrever(2'000)};

constexpr int itensDasNotas = 500'000;
constexpr int itensPorNota = 990;
const QString cnpj = "45723174000110", modelo = "55", serie = "1", nota = "000123", cfop = "5102", cst = "000",
              codigo = "7891000100103";

TRegistro54 Item(int i)
{
    return {.CPFCNPJ = cnpj,
            .Modelo = modelo,
            .Serie = serie,
            .Numero = nota,
            .CFOP = cfop,
            .CST = cst,
            .NumeroItem = 1 + i % itensPorNota,
            .Codigo = codigo,
            .Quantidade = Currency::DeCentavos(125 * (1 + i % 80)),
            .Valor = Currency::DeCentavos(100 + i % 99'991),
            .BasedeCalculo = Currency::DeCentavos(100 + i % 99'991),
            .Aliquota = 18};
}

/// The items of the notes, records made and written.
void EscreverItens(const QString& caminho, int itens)
{
    TVEVaSintegra sintegra;
    sintegra.FileName = caminho;
    for (int i = 0; i < itens; ++i)
        sintegra.Registros54.push_back(Item(i));
    sintegra.GeraArquivo();
}

/// A number with zeros on its left, in a field of `largura`.
char* Zeros(char* destino, qint64 numero, int largura)
{
    char digitos[24];
    const auto tamanho = std::to_chars(digitos, std::end(digitos), numero).ptr - digitos;
    destino = std::fill_n(destino, largura - tamanho, '0');
    return std::copy_n(digitos, tamanho, destino);
}

/// A text of Latin-1, filled with blanks on its right.
char* Texto(char* destino, const QString& texto, int largura)
{
    for (const QChar caractere : texto)
        *destino++ = char(caractere.unicode());
    return std::fill_n(destino, largura - texto.size(), ' ');
}

/// The same lines with no records, no layout and no checks, into one buffer that goes to the file every thousand
/// lines: each text is encoded once into its place, and each number is written from its value by std::to_chars.
void EscreverItensDireto(const QString& caminho, int itens)
{
    QFile arquivo(caminho);
    arquivo.open(QIODevice::WriteOnly);
    constexpr int linhasPorVez = 1000, largura = 128;
    const auto buffer = std::make_unique_for_overwrite<char[]>(size_t(linhasPorVez * largura));
    char* escrito = buffer.get();
    for (int i = 0; i < itens; ++i) {
        escrito = std::copy_n("54", 2, escrito);
        escrito = Texto(escrito, cnpj, 14);
        escrito = Texto(escrito, modelo, 2);
        escrito = Texto(escrito, serie, 3);
        escrito = Texto(escrito, nota, 6);
        escrito = Texto(escrito, cfop, 4);
        escrito = Texto(escrito, cst, 3);
        escrito = Zeros(escrito, 1 + i % itensPorNota, 3);
        escrito = Texto(escrito, codigo, 14);
        escrito = Zeros(escrito, 1250 * (1 + i % 80), 11);
        for (qint64 centavos : {100 + i % 99'991, 0, 100 + i % 99'991, 0, 0})
            escrito = Zeros(escrito, centavos, 12);
        escrito = Zeros(escrito, 1800, 4);
        escrito = std::copy_n("\r\n", 2, escrito);
        if ((i + 1) % linhasPorVez == 0) {
            arquivo.write(buffer.get(), escrito - buffer.get());
            escrito = buffer.get();
        }
    }
    arquivo.write(buffer.get(), escrito - buffer.get());
}

void Itens(benchmark::State& state)
{
    const QTemporaryDir pasta;
    for (auto _ : state)
        EscreverItens(pasta.filePath("sintegra.txt"), itensDasNotas);
}

void ItensDireto(benchmark::State& state)
{
    const QTemporaryDir pasta;
    const QString nosso = pasta.filePath("sintegra.txt"), direto = pasta.filePath("direto.txt");
    EscreverItens(nosso, itensPorNota);
    EscreverItensDireto(direto, itensPorNota);
    if (!LerArquivo(nosso).contains(LerArquivo(direto)))
        state.SkipWithError("the plain loop does not write the same bytes");

    for (auto _ : state)
        EscreverItensDireto(direto, itensDasNotas);
}

const bench::Goal linhas{"sintegra.lines", 2, Itens, ItensDireto};

} // namespace
} // namespace velvora::sped::sintegra
