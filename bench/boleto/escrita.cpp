// Writing the remittances of every bank, in each layout that it has, against writing the same bytes with the
// bare library: each number of the records with std::to_chars, each text encoded once, into one buffer a file,
// which QSaveFile writes whole. Both sides' files are in memory for one goal, where the disk costs nothing, and on
// the disk for the other.
#include "bancos.h"
#include "support/arquivos_escritos.h"
#include "support/goal.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <array>
#include <charconv>

namespace velvora::boleto {
namespace {

constexpr int titulos = 1'000;

struct Arquivo {
    std::unique_ptr<TVEVaBoleto> cobranca;
    QString caminho;
};

std::vector<Arquivo> Preparar(const QTemporaryDir& pasta)
{
    std::vector<Arquivo> arquivos;
    for (const bancada::Layout& layout : bancada::LayoutsDeRemessa()) {
        Arquivo arquivo{bancada::Cobranca(layout.banco, titulos), {}};
        arquivo.cobranca->LayoutRemessa = layout.layout;
        arquivo.cobranca->DirArqRemessa = pasta.path();
        arquivo.cobranca->NomeArqRemessa = QString("%1-%2.rem").arg(int(layout.banco)).arg(int(layout.layout));
        arquivos.push_back(std::move(arquivo));
    }
    return arquivos;
}

void Gravar(std::vector<Arquivo>& arquivos)
{
    for (Arquivo& arquivo : arquivos)
        arquivo.caminho = arquivo.cobranca->GerarRemessa(8);
}

bench::Side Nossos(bench::Arquivos onde)
{
    return [onde](benchmark::State& state) {
        const QTemporaryDir pasta(bench::ModeloDePasta(onde));
        std::vector<Arquivo> arquivos = Preparar(pasta);
        for (auto _ : state)
            Gravar(arquivos);
    };
}

// The floor's records: what each position holds, as the values that a writer starts from.
struct Peca {
    int de, largura;
    qint64 numero;         ///< for a text, -1
    int texto, caracteres; ///< where the text lies in the model's texts
};
struct Modelo {
    QString caminho;
    qsizetype tamanho = 0;
    std::vector<int> fins; ///< where each record ends
    std::vector<Peca> pecas;
    QString textos;
};

bool EhDigito(char c)
{
    return c >= '0' && c <= '9';
}

// Runs of digits become numbers of at most 18 digits; what lies between them becomes a text, less its last blanks.
Modelo Desmontar(const QByteArray& arquivo, const QString& caminho)
{
    Modelo modelo{caminho, arquivo.size(), {}, {}, {}};
    QStringDecoder decodificar("windows-1252");
    for (qsizetype inicio = 0; inicio < arquivo.size();) {
        const qsizetype fim = arquivo.indexOf("\r\n", inicio);
        for (qsizetype i = inicio; i < fim;) {
            qsizetype j = i;
            if (EhDigito(arquivo[i])) {
                while (j < fim && j - i < 18 && EhDigito(arquivo[j]))
                    ++j;
                modelo.pecas.push_back({int(i), int(j - i), arquivo.mid(i, j - i).toLongLong(), 0, 0});
            } else {
                while (j < fim && !EhDigito(arquivo[j]))
                    ++j;
                qsizetype ultimo = j;
                while (ultimo > i && arquivo[ultimo - 1] == ' ')
                    --ultimo;
                if (ultimo > i) {
                    const QString texto = decodificar(arquivo.mid(i, ultimo - i));
                    modelo.pecas.push_back({int(i), int(j - i), -1, int(modelo.textos.size()), int(texto.size())});
                    modelo.textos += texto;
                }
            }
            i = j;
        }
        modelo.fins.push_back(int(fim));
        inicio = fim + 2;
    }
    return modelo;
}

// Windows-1252 agrees with Latin-1 but for 0x80-0x9F, which hold other characters.
std::array<char16_t, 32> DoIntervaloEspecial()
{
    std::array<char16_t, 32> letras{};
    QStringDecoder decodificar("windows-1252");
    for (int byte = 0x80; byte < 0xa0; ++byte) {
        const char c = char(byte);
        letras[byte - 0x80] = QString(decodificar(QByteArrayView(&c, 1))).at(0).unicode();
    }
    return letras;
}

char EmWindows1252(char16_t letra, const std::array<char16_t, 32>& especiais)
{
    if (letra < 0x80 || (letra >= 0xa0 && letra < 0x100))
        return char(letra);
    for (int i = 0; i < 32; ++i) {
        if (especiais[i] == letra)
            return char(0x80 + i);
    }
    return '?';
}

void Escrever(const Modelo& modelo, std::string& bytes, const std::array<char16_t, 32>& especiais)
{
    bytes.assign(modelo.tamanho, ' ');
    char* destino = bytes.data();
    for (const Peca& peca : modelo.pecas) {
        char* campo = destino + peca.de;
        if (peca.numero >= 0) {
            char digitos[20];
            const auto fim = std::to_chars(digitos, digitos + sizeof digitos, peca.numero).ptr;
            const int largura = int(fim - digitos);
            std::memset(campo, '0', peca.largura - largura);
            std::memcpy(campo + peca.largura - largura, digitos, largura);
        } else {
            for (const QChar letra : QStringView(modelo.textos).sliced(peca.texto, peca.caracteres))
                *campo++ = EmWindows1252(letra.unicode(), especiais);
        }
    }
    for (const int fim : modelo.fins) {
        destino[fim] = '\r';
        destino[fim + 1] = '\n';
    }
    // Whole or not at all, as a remittance must be.
    QSaveFile arquivo(modelo.caminho);
    if (!arquivo.open(QIODevice::WriteOnly) ||
        arquivo.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !arquivo.commit())
        throw std::runtime_error("the floor could not write its file");
}

/// Ours are written first, in the same run, and taken apart; each run checks the floor's files against them, whole,
/// once it is timed.
bench::Side Piso(bench::Arquivos onde)
{
    return [onde](benchmark::State& state) {
        const QTemporaryDir pasta(bench::ModeloDePasta(onde));
        std::vector<Arquivo> arquivos = Preparar(pasta);
        Gravar(arquivos);
        std::vector<Modelo> modelos;
        for (const Arquivo& arquivo : arquivos) {
            QFile lido(arquivo.caminho);
            lido.open(QIODevice::ReadOnly);
            modelos.push_back(Desmontar(lido.readAll(), arquivo.caminho + ".piso"));
        }
        const std::array<char16_t, 32> especiais = DoIntervaloEspecial();

        std::string bytes;
        for (auto _ : state) {
            for (const Modelo& modelo : modelos)
                Escrever(modelo, bytes, especiais);
        }
        for (std::size_t i = 0; i < arquivos.size(); ++i) {
            if (const QString diferenca = bench::Diferenca(arquivos[i].caminho, modelos[i].caminho);
                !diferenca.isEmpty()) {
                state.SkipWithError(qPrintable(diferenca));
                return;
            }
        }
    };
}

const bench::Goal escrita{"cnab.write", 2, Nossos(bench::Arquivos::EmMemoria), Piso(bench::Arquivos::EmMemoria)};
const bench::Goal escritaNoDisco{"cnab.write.disk", 2, Nossos(bench::Arquivos::NoDisco),
                                 Piso(bench::Arquivos::NoDisco)};

} // namespace
} // namespace velvora::boleto
