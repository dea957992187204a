// The 44-digit access key of a document, and the printed forms of keys and numbers.
// The functions that read a key take it with or without its prefix ("NFe", "CTe").
#pragma once

#include "base/relogio.h"

#include <QDate>
#include <QString>

#include <optional>
#include <span>

namespace velvora::dfe {

class Trecho;

inline constexpr int kTamanhoDaChave = 44;

/// Values of DadosDaChave::Codigo that ask for a code instead of giving one.
inline constexpr int kCodigoSorteado = 0;
inline constexpr int kCodigoDoNumero = -1;
inline constexpr int kCodigoZero = -2;

struct DadosDaChave {
    int cUF = 0;
    QDate Emissao;
    QString CNPJCPF;
    int Modelo = 0;
    int Serie = 0;
    int Numero = 0;
    int tpEmis = 1;
    int Codigo = kCodigoSorteado;
};

/// The 44 digits, to which the caller adds its prefix; empty when the data make no key (a negative number).
QString GerarChave(const DadosDaChave& dados, Sorteio& sorteio = SorteioDoSistema());

/// The key of the layouts before 2.00 (of NF-e and CT-e alike), which has no emission type and a code of nine digits.
QString GerarChaveSemFormaDeEmissao(const DadosDaChave& dados, Sorteio& sorteio = SorteioDoSistema());

/// The check digit of a text that holds exactly 43 digits.
std::optional<int> GerarDigito(const QString& chave);

/// An eight-digit code that depends on the document's number alone.
int GerarCodigoNumerico(int numero);

/// Check digit, state, month and the issuer: a CNPJ, or a CPF zero-filled to its width.
bool ValidarChave(const QString& chave);

/// How a family names its document and the key's fields in the messages about a key.
struct NomesDaChave {
    const char* documento; ///< "do CT-e", "da NF-e"
    const char* nele;      ///< "no CT-e", "na NF-e"
    const char* numero;    ///< "nCT", "nNF"
    const char* codigo;    ///< "cCT", "cNF"
    const char* pedido;    ///< whom to ask for the document as authorised, a sentence
};

/// What of the document its 44-digit key disagrees with, in the key's order (its own check digit, then cUF, the year
/// and month of emission, the issuer's CNPJ or CPF, mod, série, number, tpEmis, code and cDV); empty when they agree.
QStringList DivergenciasDaChave(QStringView chave, const DadosDaChave& dados, int cDV, const NomesDaChave& nomes);

/// Refuses (EVEVaDFeErro) a key that is not the document's own: one of another length, or one that disagrees with it.
/// With `documento`, the key's element as read (infNFe, infCte), each disagreement names the element that holds the
/// field and where it lies in the file.
void ConferirChave(const QString& chave, const DadosDaChave& dados, int cDV, const NomesDaChave& nomes,
                   const Trecho& documento);

/// A field of a key of another layout than the NF-e's and the CT-e's (the CF-e's): where it lies in the key, what the
/// document gives it, written to the field's width (empty where the document has no such element), and the element
/// that holds it, a child of `grupo` of the key's element (of the key's element itself where `grupo` is empty).
struct CampoDaChaveDoDocumento {
    const char* nome; ///< "o número (nCFe)"
    qsizetype inicio, tamanho;
    QString doDocumento;
    const char *grupo, *elemento;
};

/// Refuses (EVEVaDFeErro) a 44-digit key whose own check digit is wrong or that disagrees with one of `campos`, each
/// disagreement named at its element in `documento` (the key's element, whose attribute `atributo` the key is), as
/// ConferirChave names them.
void ConferirCamposDaChave(const QString& chave, std::span<const CampoDaChaveDoDocumento> campos,
                           const NomesDaChave& nomes, const Trecho& documento, const char* atributo = "Id");

int ExtrairCodigoChaveAcesso(const QString& chave, double versao = 2.0);
int ExtrairDigitoChaveAcesso(const QString& chave);
int ExtrairUFChaveAcesso(const QString& chave);
/// Empty when the key is not valid.
QString ExtrairModeloChaveAcesso(const QString& chave);

/// In groups of four digits.
QString FormatarChaveAcesso(const QString& chave);
/// "000.000.123".
QString FormatarNumeroDocumentoFiscal(const QString& numero);
/// "2017.00000000123".
QString FormatarNumeroDocumentoFiscalNFSe(const QString& numero);

/// Zeros on the left, keeping the rightmost digits.
QString IntToStrZero(qint64 valor, int largura);

/// The 35 digits of a contingency key and its check digit, which is 0 when they are not 35 digits.
QString ComDigitoDeContingencia(const QString& chave);

} // namespace velvora::dfe
