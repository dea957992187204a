#include "support/mutacoes/mutacoes.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <cstring>

namespace velvora::test {

struct JuizDeSchema::Estado {
    xmlSchemaPtr schema = nullptr;
    xmlSchemaValidCtxtPtr validacao = nullptr;
    QString erro;
};

namespace {

void Guardar(void* erroGuardado, const xmlError* erro)
{
    QString& guardado = *static_cast<QString*>(erroGuardado);
    if (guardado.isEmpty() && erro && erro->message)
        guardado = QString("line %1: %2").arg(erro->line).arg(QString::fromUtf8(erro->message).trimmed());
}

void Calar(void*, const xmlError*) {}

} // namespace

JuizDeSchema::JuizDeSchema(const QString& arquivo) : estado_(std::make_unique<Estado>())
{
    xmlSchemaParserCtxtPtr leitura = xmlSchemaNewParserCtxt(arquivo.toUtf8().constData());
    xmlSchemaSetParserStructuredErrors(leitura, reinterpret_cast<xmlStructuredErrorFunc>(&Calar), nullptr);
    estado_->schema = xmlSchemaParse(leitura);
    xmlSchemaFreeParserCtxt(leitura);
    if (!estado_->schema)
        throw std::runtime_error("schema that libxml2 cannot compile: " + arquivo.toStdString());
    estado_->validacao = xmlSchemaNewValidCtxt(estado_->schema);
    xmlSchemaSetValidStructuredErrors(estado_->validacao, reinterpret_cast<xmlStructuredErrorFunc>(&Guardar),
                                      &estado_->erro);
}

JuizDeSchema::~JuizDeSchema()
{
    xmlSchemaFreeValidCtxt(estado_->validacao);
    xmlSchemaFree(estado_->schema);
}

bool JuizDeSchema::Aceita(const QByteArray& xml, QString* erro) const
{
    estado_->erro.clear();
    xmlParserCtxtPtr leitura = xmlNewParserCtxt();
    xmlDocPtr documento = xmlCtxtReadMemory(leitura, xml.constData(), int(xml.size()), nullptr, nullptr,
                                            XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    bool aceito = false;
    if (!documento) {
        estado_->erro = "not well formed";
    } else {
        aceito = xmlSchemaValidateDoc(estado_->validacao, documento) == 0;
        xmlFreeDoc(documento);
    }
    xmlFreeParserCtxt(leitura);
    if (erro)
        *erro = estado_->erro;
    return aceito;
}

namespace {

QByteArray NomeLocal(QByteArrayView nome)
{
    const qsizetype doisPontos = nome.indexOf(':');
    return (doisPontos < 0 ? nome : nome.sliced(doisPontos + 1)).toByteArray();
}

struct Aberto {
    QByteArray nome;
    qsizetype marca, fimDaMarca;
    bool temFilhos = false;
};

bool SoDigitos(QByteArrayView valor)
{
    return !valor.isEmpty() && std::all_of(valor.begin(), valor.end(), [](char c) { return c >= '0' && c <= '9'; });
}

QByteArray Caminho(const std::vector<Aberto>& abertos)
{
    QByteArray caminho;
    for (const Aberto& aberto : abertos)
        caminho += (caminho.isEmpty() ? "" : "/") + aberto.nome;
    return caminho;
}

} // namespace

std::vector<Folha> Folhas(const QByteArray& xml, const std::vector<QByteArray>& fora)
{
    std::vector<Folha> folhas;
    std::vector<Aberto> abertos;
    int dentroDeFora = 0;
    static const QRegularExpression atributo(R"(([\w:.-]+)\s*=\s*(["'])(.*?)\2)");
    for (qsizetype i = xml.indexOf('<'); i >= 0; i = xml.indexOf('<', i + 1)) {
        if (xml.sliced(i).startsWith("<?")) {
            i = xml.indexOf("?>", i);
            continue;
        }
        // A section's text is the text of the element around it.
        if (xml.sliced(i).startsWith("<![CDATA[")) {
            i = xml.indexOf("]]>", i) + 2;
            continue;
        }
        if (xml.sliced(i).startsWith("<!--")) {
            i = xml.indexOf("-->", i);
            continue;
        }
        const qsizetype fim = xml.indexOf('>', i);
        if (fim < 0)
            break;
        if (xml[i + 1] == '/') {
            if (abertos.empty())
                break;
            Aberto& aberto = abertos.back();
            if (!aberto.temFilhos && !dentroDeFora)
                folhas.push_back({Caminho(abertos), aberto.nome, aberto.fimDaMarca + 1, i, aberto.marca, false});
            if (std::find(fora.begin(), fora.end(), aberto.nome) != fora.end())
                --dentroDeFora;
            abertos.pop_back();
            i = fim;
            continue;
        }
        const bool vazio = xml[fim - 1] == '/';
        const QByteArray marca = xml.sliced(i + 1, fim - i - 1 - (vazio ? 1 : 0));
        qsizetype fimDoNome = 0;
        while (fimDoNome < marca.size() && !QChar::isSpace(uchar(marca[fimDoNome])))
            ++fimDoNome;
        const QByteArray nome = NomeLocal(marca.first(fimDoNome));
        if (!abertos.empty())
            abertos.back().temFilhos = true;
        abertos.push_back({nome, i, fim});
        const bool deFora = std::find(fora.begin(), fora.end(), nome) != fora.end();
        if (deFora)
            ++dentroDeFora;
        if (!dentroDeFora) {
            const QString texto = QString::fromLatin1(marca);
            for (auto it = atributo.globalMatch(texto, int(fimDoNome)); it.hasNext();) {
                const QRegularExpressionMatch achado = it.next();
                const QByteArray nomeDoAtributo = achado.captured(1).toLatin1();
                if (nomeDoAtributo == "xmlns" || nomeDoAtributo.startsWith("xmlns:"))
                    continue;
                folhas.push_back({Caminho(abertos) + "/@" + NomeLocal(nomeDoAtributo), nome,
                                  i + 1 + achado.capturedStart(3), i + 1 + achado.capturedEnd(3), i, true});
            }
        }
        if (vazio) {
            if (deFora)
                --dentroDeFora;
            abertos.pop_back();
        }
        i = fim;
    }
    return folhas;
}

QByteArray ComValor(const QByteArray& xml, const Folha& folha, const QByteArray& valor)
{
    return QByteArray(xml).replace(folha.inicio, folha.fim - folha.inicio, valor);
}

std::vector<Mutacao> Mutacoes(const QByteArray& valor, bool atributo)
{
    std::vector<Mutacao> m{
        {"a minus sign", "-" + valor},
        {"a plus sign", "+" + valor},
        {"a zero to the left", "0" + valor},
        {"empty", ""},
        {"blanks alone", "   "},
        {"a blank before", " " + valor},
        {"a blank after", valor + " "},
    };
    if (valor.contains('.')) {
        m.push_back({"one decimal more", valor + "1"});
        m.push_back({"a comma for the point", QByteArray(valor).replace('.', ',')});
    } else if (SoDigitos(valor)) {
        m.push_back({"a point and a decimal", valor + ".0"});
        m.push_back({"a point alone", valor + "."});
        m.push_back({"a comma and a decimal", valor + ",0"});
    }
    if (!valor.isEmpty() && valor[0] != '&') {
        const QString texto = QString::fromUtf8(valor);
        const char32_t primeiro = texto.toUcs4().at(0);
        const qsizetype tamanho = QString::fromUcs4(&primeiro, 1).toUtf8().size();
        m.push_back(
            {"a character reference", "&#" + QByteArray::number(uint(primeiro)) + ";" + valor.sliced(tamanho), true});
        m.push_back({"a hexadecimal reference",
                     "&#x" + QByteArray::number(uint(primeiro), 16) + ";" + valor.sliced(tamanho), true});
        // A section holds its text as it is, so the value goes in with its references resolved.
        const QByteArray literal = QByteArray(valor)
                                       .replace("&lt;", "<")
                                       .replace("&gt;", ">")
                                       .replace("&quot;", "\"")
                                       .replace("&apos;", "'")
                                       .replace("&amp;", "&");
        if (!atributo && !literal.contains("]]>") && !literal.contains("&#"))
            m.push_back({"CDATA", "<![CDATA[" + literal + "]]>", true});
    }

    static const QRegularExpression data(R"(^(\d{4}-\d{2}-\d{2})(.*)$)");
    static const QRegularExpression hora(R"(^T?(\d{2}:\d{2}:\d{2})(.*)$)");
    const QRegularExpressionMatch achada = data.match(QString::fromLatin1(valor));
    const QByteArray resto = achada.hasMatch() ? achada.captured(2).toLatin1() : QByteArray();
    if (achada.hasMatch()) {
        m.push_back({"29 February of a common year", "2023-02-29" + resto});
        m.push_back({"29 February of a leap year", "2024-02-29" + resto});
        if (resto.isEmpty()) {
            m.push_back({"a date with a time", valor + "T10:00:00"});
            m.push_back({"a date with an offset", valor + "-03:00"});
        }
    }
    const QRegularExpressionMatch comHora = hora.match(QString::fromLatin1(achada.hasMatch() ? resto : valor));
    if (comHora.hasMatch() && (achada.hasMatch() ? resto.startsWith('T') : !valor.startsWith('T'))) {
        const QByteArray dia = achada.hasMatch() ? achada.captured(1).toLatin1() + "T" : QByteArray();
        const QByteArray horario = comHora.captured(1).toLatin1();
        const QByteArray deslocamento = comHora.captured(2).toLatin1();
        m.push_back({"24:00:00", dia + "24:00:00" + deslocamento});
        m.push_back({"a fraction of a second", dia + horario + ".5" + deslocamento});
        if (achada.hasMatch()) {
            for (const char* outro : {"Z", "-03:30", "-12:00", "-11:00", "+12:00", "+13:00", "+14:00", "-0300", ""}) {
                if (deslocamento != outro)
                    m.push_back({"another offset", dia + horario + outro});
            }
            m.push_back({"text after the offset", valor + "x"});
        }
    }

    if (SoDigitos(valor)) {
        if (valor.size() <= 2) {
            const int limite = valor.size() == 1 ? 10 : 100;
            for (int codigo = 0; codigo < limite; ++codigo) {
                const QByteArray outro = QByteArray::number(codigo).rightJustified(valor.size(), '0');
                if (outro != valor)
                    m.push_back({"another code", outro});
            }
        } else {
            for (char digito = '0'; digito <= '9'; ++digito) {
                if (digito != valor[0])
                    m.push_back({"another first digit", digito + valor.sliced(1)});
            }
        }
    } else if (QRegularExpression("^[A-Z]{2}$").match(QString::fromLatin1(valor)).hasMatch()) {
        for (const char* outro : {"EX", "XX", "sp"}) {
            if (valor != outro)
                m.push_back({"another state", outro});
        }
    }
    return m;
}

std::vector<Mutacao> MutacoesDeComprimento(const QByteArray& xml, const Folha& folha,
                                           const std::function<bool(const QByteArray&)>& aceita)
{
    const QByteArray valor = folha.Valor(xml);
    const bool numero = SoDigitos(QByteArray(valor).replace('.', ""));
    const auto crescido = [&](int mais) {
        return numero ? QByteArray(mais, '1') + valor : valor + QString(mais, QChar(0xC3)).toUtf8();
    };
    const auto toma = [&](int mais) { return aceita(ComValor(xml, folha, crescido(mais))); };
    constexpr int kMaximo = 4096;
    int tomado = 0;
    int recusado = 1;
    while (recusado <= kMaximo && toma(recusado)) {
        tomado = recusado;
        recusado *= 2;
    }
    if (recusado > kMaximo)
        return {};
    while (recusado - tomado > 1) {
        const int meio = (tomado + recusado) / 2;
        (toma(meio) ? tomado : recusado) = meio;
    }
    std::vector<Mutacao> m;
    if (tomado > 0)
        m.push_back({"the longest taken", crescido(tomado)});
    m.push_back({"one character over the longest", crescido(recusado)});
    return m;
}

Contagem& Contagem::operator+=(const Contagem& outra)
{
    documentos += outra.documentos;
    folhas += outra.folhas;
    mutacoes += outra.mutacoes;
    excecoes += outra.excecoes;
    abertas += outra.abertas;
    discordancias += outra.discordancias;
    return *this;
}

std::ostream& operator<<(std::ostream& saida, const Contagem& c)
{
    return saida << c.documentos << " documents, " << c.folhas << " leaves, " << c.mutacoes << " changes, "
                 << c.excecoes << " refused by rules beyond the schemas, " << c.abertas << " known open, "
                 << c.discordancias << " disagreements";
}

namespace {

const Excecao* ExcecaoPara(std::span<const Excecao> excecoes, const QByteArray& nome, const char* classe)
{
    for (const Excecao& excecao : excecoes) {
        if (nome == excecao.nome && (!excecao.classe || std::strcmp(classe, excecao.classe) == 0))
            return &excecao;
    }
    return nullptr;
}

} // namespace

Contagem JulgarCorpus(const QByteArray& xml, const std::function<bool(const QByteArray&)>& aceita,
                      const std::function<Leitura(const QByteArray&)>& ler, std::span<const Excecao> excecoes,
                      const std::vector<QByteArray>& fora)
{
    Contagem contagem{.documentos = 1};
    QString erro;
    if (!aceita(xml)) {
        ADD_FAILURE() << "the unchanged document is no valid one";
        return contagem;
    }
    const Leitura original = ler(xml);
    if (original.recusado) {
        ADD_FAILURE() << "the unchanged document is refused: " << original.mensagem.toStdString();
        return contagem;
    }
    for (const Folha& folha : Folhas(xml, fora)) {
        ++contagem.folhas;
        std::vector<Mutacao> todas = Mutacoes(folha.Valor(xml), folha.atributo);
        for (Mutacao& m : MutacoesDeComprimento(xml, folha, aceita))
            todas.push_back(std::move(m));
        for (const Mutacao& mutacao : todas) {
            ++contagem.mutacoes;
            const QByteArray mudado = ComValor(xml, folha, mutacao.valor);
            const bool valido = aceita(mudado);
            const Leitura leitura = ler(mudado);
            const std::string onde = folha.caminho.toStdString() + " = \"" + mutacao.valor.left(60).toStdString() +
                                     "\" (" + mutacao.classe + ")";
            const Excecao* excecao = ExcecaoPara(excecoes, folha.nome, mutacao.classe);
            if (valido == leitura.recusado && excecao && excecao->aberta) {
                ++contagem.abertas;
            } else if (valido && leitura.recusado && excecao) {
                ++contagem.excecoes;
            } else if (valido == leitura.recusado) {
                ++contagem.discordancias;
                ADD_FAILURE() << onde << ": the schema " << (valido ? "takes it" : "refuses it") << ", the way in "
                              << (leitura.recusado ? "refuses it: " + leitura.mensagem.toStdString() : "takes it");
            } else if (leitura.recusado) {
                if (!leitura.mensagem.contains('<' + QString(folha.nome) + '>') || !leitura.mensagem.contains("linha"))
                    ADD_FAILURE() << onde << ": refused elsewhere: " << leitura.mensagem.toStdString();
            } else if (mutacao.mesmoValor && leitura.lido != original.lido) {
                ADD_FAILURE() << onde << ": read as another value";
            }
        }
    }
    return contagem;
}

} // namespace velvora::test
