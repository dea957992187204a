// What the CF-e and its cancellation have in common: some groups, and the last XML text that passed through them.
// That text is kept byte for byte, so the device's signature holds whatever is done to the fields afterwards.
#pragma once

#include "dfe/xml/documento_xml.h"
#include "dfe/xml/signature.h"

#include <QDateTime>

#include <memory>

namespace velvora::sat {

using namespace dfe;

inline constexpr int kModeloCFe = 59;
inline constexpr const char* kPrefixoCFe = "CFe";

enum class Forma {
    Completa,
    ApenasTagsAplicacao, ///< The request: what the application fills in, for the device to complete and sign.
};

struct Identificacao {
    int cUF = 0;
    int cNF = 0;
    int modelo = 0;
    int nserieSAT = 0;
    int nCFe = 0;
    QDate dEmi;
    QTime hEmi;
    int cDV = 0;
    QString CNPJ; ///< The application's developer.
    QString signAC;
    QString assinaturaQRCODE;
    int numeroCaixa = 0;

    QDateTime Emissao() const { return {dEmi, hEmi}; }
    /// Forgets what the device gave to one document.
    void ClearSessao();
};

struct TenderEmit {
    QString xLgr, nro, xCpl, xBairro, xMun;
    int CEP = 0;
};

struct Emitente {
    QString CNPJ, xNome, xFant;
    TenderEmit EnderEmit;
    QString IE, IM;
};

struct ObsFisco {
    QString xCampo, xTexto;
};

/// A SAT text as its readers read it: parsed once through the gate (by XML's rules, in the encoding that it declares,
/// CDATA as text, comments and instructions as nothing), every element of no namespace but the signature's, and its
/// root the element `raiz`. `raiz` is valid while `documento` lives.
struct TextoSAT {
    std::shared_ptr<const DocumentoXml> documento;
    Trecho raiz;
};
/// Throws EVEVaDFeErro, naming the line and column, for a text that is not such; `deQue` names it in the message
/// ("do CF-e").
TextoSAT LerTextoSAT(const QByteArray& xml, std::string_view raiz, const char* deQue);

/// Refuses, at its place, a signature that is not the last child of the element that it signs, and a second one.
void ConferirAssinaturaNoFim(const Trecho& raiz);

class DocumentoSAT {
public:
    virtual ~DocumentoSAT() = default;

    /// Writes the fields anew. Bad content does not throw: it is for the device to refuse.
    QByteArray GerarXML(Forma forma);
    /// The last text read or written; the complete form when there is none yet.
    QByteArray AsXMLString();
    void SetXMLString(const QByteArray& xml);
    const QByteArray& XMLOriginal() const { return xmlOriginal_; }

    void LoadFromFile(const QString& arquivo);
    void SaveToFile(const QString& arquivo);

    TSignature signature;
    QString NomeArquivo; ///< The file last loaded or saved.

    bool RetirarAcentos = true;
    bool IdentarXML = false;
    int TamanhoIdentacao = 3;

protected:
    virtual QByteArray Escrever(Forma forma) = 0;
    virtual void Ler(const QByteArray& xml) = 0;
    void EsquecerTexto();

private:
    QByteArray xmlOriginal_;
};

} // namespace velvora::sat
