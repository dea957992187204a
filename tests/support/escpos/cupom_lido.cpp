/*
 * Walks a receipt's bytes once, front to back, and returns what they would print as text, bar
 * codes, QR codes and counts. Printable bytes gather in a buffer that is decoded when a command
 * comes, and the make decides which commands exist and how many arguments they take. The readers
 * all move the same cursor, so a command must take exactly its own bytes or the next ones are read
 * out of step.
 */
#include "support/escpos/cupom_lido.h"

#include "base/pagina_de_codigo.h"

namespace velvora::test {
namespace {

using enum DialetoEscPos;
using enum PaginaDeCodigo;

class Impressora {
public:
    Impressora(const QByteArray& bytes, DialetoEscPos dialeto) : bytes_(bytes), dialeto_(dialeto) {}

    CupomLido Imprimir()
    {
        while (posicao_ < bytes_.size()) {
            const int byte = Byte();
            // Byte gives 0 to 255, so accented letters, from 0x80 up, count as text; a carriage
            // return is dropped.
            if (byte >= ' ' || byte == '\n') {
                texto_ += char(byte);
            } else if (byte != '\r') {
                // Text before the command is decoded first, since the command may change the code
                // page.
                Descarregar();
                Comando(byte);
            }
        }
        Descarregar();
        return cupom_;
    }

private:
    bool Bema() const { return dialeto_ == Bematech || dialeto_ == Elgin; }
    static bool Entre(int byte, std::string_view bytes) { return bytes.find(char(byte)) != bytes.npos; }

    void Exigir(bool certo) const
    {
        if (!certo)
            throw std::runtime_error("bad command before " + std::to_string(posicao_) + ": ..." +
                                     bytes_.left(posicao_).right(8).toHex(' ').toStdString());
    }

    QByteArray Ler(qsizetype quantos)
    {
        Exigir(quantos >= 0 && posicao_ + quantos <= bytes_.size());
        posicao_ += quantos;
        return bytes_.mid(posicao_ - quantos, quantos);
    }

    int Byte() { return quint8(Ler(1).at(0)); }
    // Without a zero ahead indexOf gives -1, so at position 10 the length is -1 - 10 + 1 = -10,
    // which Ler refuses.
    QByteArray AteZero() { return Ler(bytes_.indexOf('\0', posicao_) - posicao_ + 1).chopped(1); }

    QByteArray Bloco()
    {
        // The low byte is read in a statement of its own because C++ leaves the order of a sum's
        // operands open; 05 01 gives 5 + 256 = 261.
        const int baixo = Byte();
        return Ler(baixo + 256 * Byte());
    }

    void Descarregar() { cupom_.texto += Decodificar(std::exchange(texto_, {}), pagina_); }
    void Contar(int& contador, int argumentos)
    {
        Ler(argumentos);
        ++contador;
    }

    void Comando(int byte)
    {
        if (dialeto_ == Daruma)
            ComandoDaruma(byte);
        else if (byte == 0x1B)
            Esc(Byte());
        else if (byte == 0x1D)
            Gs(Byte());
        else if (byte == 0x1C && Byte() == 'p')
            Contar(cupom_.logos, 2);
        else
            Exigir(false);
    }

    // A "(" followed by anything but "A" falls through to the last test and throws, as no list
    // holds it. The drawer takes one argument on a Bematech or an Elgin and three on the others.
    void Esc(int letra)
    {
        if (letra == 't')
            EscolherPagina(Byte());
        else if (letra == '(' && Byte() == 'A')
            Bloco();
        else if (Entre(letra, Bema() ? "3!-aW" : "3!-aEM"))
            Ler(1);
        else if (Bema() ? Entre(letra, "v\x80") : letra == 'p')
            Contar(cupom_.gavetas, Bema() ? 1 : 3);
        else if (Bema() && Entre(letra, "wm"))
            Contar(cupom_.cortes, 0);
        else
            Exigir(Entre(letra, Bema() ? "@2EFH45\x0F" : dialeto_ == Diebold ? "@245" : "@2"));
    }

    void EscolherPagina(int numero)
    {
        const std::map<int, PaginaDeCodigo> bema{{2, Cp850}, {3, Cp437}, {4, Cp860}, {8, Utf8}};
        const std::map<int, PaginaDeCodigo> epson{{0, Cp437}, {2, Cp850}, {3, Cp860}, {16, Windows1252}, {18, Cp852}};
        // The same number may name another page, 3 being Cp437 in one table and Cp860 in the
        // other; at() throws on a number that the table lacks.
        pagina_ = (Bema() ? bema : epson).at(numero);
    }

    void Gs(int letra)
    {
        if (Entre(letra, Bema() ? "whH" : "whH!B"))
            Ler(1);
        else if (letra == 'k')
            Codigo(Byte());
        else if (!Bema() && letra == '(')
            Funcao(Byte());
        else if (!Bema() && letra == 'V')
            Contar(cupom_.cortes, 1);
        else if (dialeto_ == Diebold && letra == '0')
            Contar(cupom_.logos, 2);
        else if (dialeto_ == Elgin && letra == 'o')
            Ler(4);
        else
            Exigir(Bema() && letra == 0xF9 && Ler(2).startsWith(' '));
    }

    void Funcao(int familia)
    {
        // A QR code comes in two commands: "1P0" stores the data and "1Q0" prints what is stored.
        // Other k functions are skipped by their length.
        const QByteArray dados = Bloco();
        Exigir(Entre(familia, "kL"));
        if (familia == 'L')
            ++cupom_.logos;
        else if (dados.startsWith("1P0"))
            qrGuardado_ = dados.mid(3);
        else if (dados == "1Q0")
            cupom_.qrCodes << qrGuardado_;
    }

    void Codigo(int tipo)
    {
        if (dialeto_ == Bematech && tipo == 'Q') {
            Ler(4);
            cupom_.qrCodes << Bloco();
        } else if (dialeto_ == Elgin && tipo == 0x0B) {
            Exigir(Ler(3).endsWith("A,"));
            cupom_.qrCodes << AteZero();
        } else {
            Exigir(Entre(tipo, "ABCDEFGHIR"));
            const QByteArray dados = Ler(Byte());
            cupom_.barras << (dialeto_ == Epson && tipo == 'I' ? Code128(dados) : QString(dados));
        }
    }

    QString Code128(const QByteArray& dados) const
    {
        Exigir(dados.startsWith('{'));
        if (!dados.startsWith("{C"))
            return dados.mid(2);
        QString digitos;
        // Code set C packs two digits in a byte, so the bytes 12 and 5 become "1205"; without the
        // zero padding they would read "125".
        for (const char par : dados.mid(2))
            digitos += QString::asprintf("%02d", par);
        return digitos;
    }

    void ComandoDaruma(int byte)
    {
        if (byte == 0x16)
            return Contar(cupom_.logos, 3);
        if (byte != 0x1B)
            return Exigir(Entre(byte, "\x07\x12\x14"));
        const int letra = Byte();
        if (Entre(letra, "3!W-4j")) {
            Ler(1);
        } else if (letra == 'b') {
            Ler(4);
            cupom_.barras << AteZero();
        } else if (letra == 0x81) {
            cupom_.qrCodes << Bloco().mid(2);
        } else if (Entre(letra, "mp")) {
            Contar(letra == 'm' ? cupom_.cortes : cupom_.gavetas, 0);
        } else {
            Exigir(Entre(letra, "@2EF\x0F"));
        }
    }

    // Held by reference: the bytes must outlive the object, which LerCupom drops before it
    // returns.
    const QByteArray& bytes_;
    const DialetoEscPos dialeto_;
    qsizetype posicao_ = 0;
    PaginaDeCodigo pagina_ = Cp850;
    QByteArray texto_;
    QByteArray qrGuardado_;
    CupomLido cupom_;
};

} // namespace

CupomLido LerCupom(const QByteArray& bytes, DialetoEscPos dialeto)
{
    return Impressora(bytes, dialeto).Imprimir();
}

} // namespace velvora::test
