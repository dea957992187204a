// The Sintegra writer must stay linear where it matches and sorts: vehicles to items, coupon items to their day; and
// its lines must cost little more than the same bytes written by a plain loop.
#include "sped/sintegra/sintegra.h"
#include "support/arquivos_escritos.h"
#include "support/goal.h"

#include <QStringEncoder>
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

const bench::GrowthGoal escrever{"sintegra.write", 11, Escrever(20'000), Escrever(2'000)};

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

// The floor knows the layout of each line, as a writer of this one file would, and does only what the bytes need,
// with no records, layout or checks: each text is encoded once for the file into its field, blanks included, each
// number goes from its value into its field with one std::to_chars, the header's records, which hold nothing of
// the items, are fixed texts, and the totals are worked out from the number of items. The lines go to the file
// through one buffer, with one write every thousand lines.

/// A number with zeros on its left, in a field of `largura`.
char* Zeros(char* destino, qint64 numero, int largura)
{
    char digitos[24];
    const auto tamanho = std::to_chars(digitos, std::end(digitos), numero).ptr - digitos;
    destino = std::fill_n(destino, largura - tamanho, '0');
    return std::copy_n(digitos, tamanho, destino);
}

/// A text in its field of `largura`, filled with blanks on its right, as the file takes it.
std::string Campo(const QString& texto, int largura)
{
    QStringEncoder codificar(QStringEncoder::Latin1);
    return QByteArray(codificar(texto)).leftJustified(largura, ' ', true).toStdString();
}

char* Copiar(char* destino, const std::string& campo)
{
    return std::copy_n(campo.data(), campo.size(), destino);
}

template <std::size_t tamanho>
char* Literal(char* destino, const char (&texto)[tamanho])
{
    return std::copy_n(texto, tamanho - 1, destino);
}

/// A record 90 with one total: the type of the records and how many.
char* Total(char* destino, const char* tipo, qint64 quantos)
{
    destino = Literal(destino, "9000000000000000              ");
    destino = std::copy_n(tipo, 2, destino);
    destino = Zeros(destino, quantos, 8);
    destino = std::fill_n(destino, 85, ' ');
    return Literal(destino, "2\r\n");
}

void EscreverItensDireto(const QString& caminho, int itens)
{
    const std::string cnpj14 = Campo(cnpj, 14), modelo2 = Campo(modelo, 2), serie3 = Campo(serie, 3),
                      nota6 = Campo(nota, 6), cfop4 = Campo(cfop, 4), cst3 = Campo(cst, 3),
                      codigo14 = Campo(codigo, 14);
    QFile arquivo(caminho);
    arquivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    constexpr int linhasPorVez = 1000, largura = 128;
    const auto buffer = std::make_unique_for_overwrite<char[]>(size_t((linhasPorVez + 4) * largura));
    char* escrito = Literal(buffer.get(), "1000000000000000                                                          "
                                          "                       00000000001899123018991230   \r\n"
                                          "11                                  00000                             "
                                          "        00000000                            000000000000\r\n");
    for (int i = 0; i < itens; ++i) {
        escrito = Literal(escrito, "54");
        escrito = Copiar(escrito, cnpj14);
        escrito = Copiar(escrito, modelo2);
        escrito = Copiar(escrito, serie3);
        escrito = Copiar(escrito, nota6);
        escrito = Copiar(escrito, cfop4);
        escrito = Copiar(escrito, cst3);
        escrito = Zeros(escrito, 1 + i % itensPorNota, 3);
        escrito = Copiar(escrito, codigo14);
        escrito = Zeros(escrito, 1250 * (1 + i % 80), 11);
        for (qint64 centavos : {100 + i % 99'991, 0, 100 + i % 99'991, 0, 0})
            escrito = Zeros(escrito, centavos, 12);
        escrito = Zeros(escrito, 1800, 4);
        escrito = Literal(escrito, "\r\n");
        if ((i + 1) % linhasPorVez == 0) {
            arquivo.write(buffer.get(), escrito - buffer.get());
            escrito = buffer.get();
        }
    }
    escrito = Total(escrito, "54", itens);
    escrito = Total(escrito, "99", itens + 4);
    arquivo.write(buffer.get(), escrito - buffer.get());
}

void Itens(benchmark::State& state)
{
    const QTemporaryDir pasta;
    const QString nosso = pasta.filePath("sintegra.txt");
    for (auto _ : state) {
        bench::PrepararRodada(state, nosso);
        EscreverItens(nosso, itensDasNotas);
    }
}

/// Each run checks the floor's file against ours, all of it, once it is timed.
void ItensDireto(benchmark::State& state)
{
    const QTemporaryDir pasta;
    const QString nosso = pasta.filePath("sintegra.txt"), direto = pasta.filePath("direto.txt");
    for (auto _ : state) {
        bench::PrepararRodada(state, direto);
        EscreverItensDireto(direto, itensDasNotas);
    }
    EscreverItens(nosso, itensDasNotas);
    if (const QString diferenca = bench::Diferenca(nosso, direto); !diferenca.isEmpty())
        state.SkipWithError(qPrintable(diferenca));
}

const bench::Goal linhas{"sintegra.lines", 2, Itens, ItensDireto};

} // namespace
} // namespace velvora::sped::sintegra
