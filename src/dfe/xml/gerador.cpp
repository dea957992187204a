/*
 * Builds a document's XML by appending to one byte array, while the same calls fill the TXT form,
 * when a layout is set, and gather alerts about bad values. A field is formatted into the shared
 * buffer texto_, measured there, handed to the TXT form unfiltered and written as an element last,
 * through the text filter unless it is plain or literal. Groups move the indentation level and a
 * stack of open group texts, from which alerts take their path, so openings and closings must come
 * in document order. The tax number and NFSe methods add their own rules and then go through
 * wCampo and wGrupo.
 */
#include "dfe/xml/gerador.h"

#include "base/texto.h"
#include "dfe/validadores.h"
#include "dfe/xml/copia_curta.h"

#include <QByteArrayList>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>

namespace velvora::dfe {
namespace {

std::string_view Vista(QByteArrayView bytes)
{
    return {bytes.data(), static_cast<size_t>(bytes.size())};
}

bool ComecaComAlgum(QByteArrayView texto, const QByteArray& lista)
{
    // An entry matches as a beginning, not as a whole name: "inf" also takes "infNFe". Empty
    // entries, as between two bars, are skipped, since every text starts with an empty one.
    return !lista.isEmpty() && std::ranges::any_of(lista.split('|'), [&](const QByteArray& inicio) {
        return !inicio.isEmpty() && texto.startsWith(inicio);
    });
}

/// A literal's view, measured by the compiler.
constexpr QByteArrayView operator""_bv(const char* texto, size_t tamanho)
{
    return {texto, static_cast<qsizetype>(tamanho)};
}

/// The view without outer blanks. Tags and attributes nearly never have them, and the test costs less than trimming.
QByteArrayView Aparado(QByteArrayView texto)
{
    // The range from tab to carriage return takes in line feed, vertical tab and form feed. The
    // test for empty must come first, as front() and back() need a byte to look at.
    const auto branco = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    return !texto.isEmpty() && (branco(texto.front()) || branco(texto.back())) ? texto.trimmed() : texto;
}

qsizetype Caracteres(const QByteArray& utf8)
{
    // Bytes of the form 10xxxxxx continue a character, so counting the others counts characters:
    // "ção" is 5 bytes and gives 3.
    return std::ranges::count_if(utf8, [](char c) { return (c & 0xC0) != 0x80; });
}

/// True for nearly every value, which is then copied without leaving its bytes: printable ASCII but for what XML
/// escapes, without two blanks in a row. Its characters are its bytes.
bool DispensaFiltro(const QByteArray& texto)
{
    static constexpr std::array<bool, 256> kComum = [] {
        std::array<bool, 256> comum{};
        for (int c = ' '; c <= '~'; ++c)
            comum[static_cast<size_t>(c)] = true;
        for (const char especial : {'&', '<', '>', '"', '\''})
            comum[static_cast<unsigned char>(especial)] = false;
        return comum;
    }();
    // Starts as no blank, so a single blank at the beginning passes; only a second one right after
    // it sends the text to the filter.
    char anterior = 0;
    for (const char c : texto) {
        if (!kComum[static_cast<unsigned char>(c)] || (c == ' ' && anterior == ' '))
            return false;
        anterior = c;
    }
    return true;
}

/// Appends the parts in one step. A document grows by thousands of small pieces, and QByteArray's append takes its
/// general insertion path for each of them; the parts' count and the literals' sizes are known here when compiling.
void Acrescentar(QByteArray& destino, std::same_as<QByteArrayView> auto... partes)
{
    // No part may be a view into `destino`, as growing it can move its bytes before they are
    // copied. Room at least doubles: with 90 bytes used of 100 and 20 more to come, 200 are
    // reserved, so appends seldom move the document.
    const qsizetype usado = destino.size();
    const qsizetype total = usado + (partes.size() + ...);
    if (destino.capacity() < total)
        destino.reserve(std::max(total, 2 * destino.capacity()));
    destino.resize(total);
    char* fim = destino.data() + usado;
    const auto copiar = [&fim](QByteArrayView parte) {
        CopiarPoucos(fim, parte.data(), static_cast<size_t>(parte.size()));
        fim += parte.size();
    };
    (copiar(partes), ...);
}

void CompletarComZeros(QByteArray& numero, int tamanho)
{
    // Zeros go after a minus sign: "-5" at a width of 4 becomes "-005", the sign counting as one
    // place. Longer numbers are left whole.
    if (numero.size() < tamanho)
        numero.insert(numero.startsWith('-') ? 1 : 0, tamanho - numero.size(), '0');
}

} // namespace

void TGerador::wGrupo(QByteArrayView texto, QByteArrayView id, bool identar)
{
    const bool fecha = texto.startsWith('/');
    // A text that ends in "/" or begins with "?" has no closing partner, so it touches neither the
    // level nor the path.
    const bool abre = !fecha && !texto.endsWith('/') && !texto.startsWith('?');
    // The level drops before the line of a closing tag and rises after that of an opening one, so
    // both stand in the same column. A group opened with `identar` false must be closed with it
    // false too.
    if (identar && fecha)
        --nivel_;
    // The list is compared with the text as given, slash included, so a closing tag is set one
    // level out only if the list has an entry beginning with "/".
    IniciarLinha(Opcoes.IdentarXML && ComecaComAlgum(texto, IgnorarTagIdentacao) ? nivel_ - 1 : nivel_);
    Acrescentar(ArquivoFormatoXML, "<"_bv, texto, ">"_bv);
    TerminarLinha();
    if (identar && abre)
        ++nivel_;

    if (abre || fecha)
        AnotarNoCaminho(texto);
    // The id must be set before the attributes are recorded, as they go to the records of IDNivel.
    // A closing tag given no id leaves IDNivel empty, which is why Leiaute::Fechar puts the outer
    // one back.
    gtNivel(id);
    RegistrarAtributos(texto);
}

void TGerador::wAtributo(QByteArrayView nome, const Valor& valor)
{
    QByteArray texto;
    valor.AcrescentarTexto(texto);
    wAtributoSemAparar(nome, texto);
}

void TGerador::wAtributoSemAparar(QByteArrayView nome, QByteArray texto)
{
    // The TXT form takes the value before it is escaped for XML.
    gtCampo(nome, texto);
    if (!DispensaFiltro(texto))
        texto = EscaparXml(ControlesParaEspacos(QString::fromUtf8(texto))).toUtf8();

    const QByteArray atributo = ' ' + nome.toByteArray() + "=\"" + texto + '"';
    // The last ">" of the document is taken for the end of the group's opening tag, so attributes
    // must be added before a field or another group is written.
    ArquivoFormatoXML.insert(ArquivoFormatoXML.lastIndexOf('>'), atributo);
    // The path in alerts then shows the attribute too; closing still finds the group, as names are
    // compared only up to the first blank.
    if (!gruposAbertos_.empty())
        gruposAbertos_.back() += Vista(atributo);
}

void TGerador::wCampo(TdfeTipoCampo tipo, QByteArrayView id, QByteArrayView tag, int minimo, int maximo,
                      Ocorrencia ocorrencia, const Valor& valor, QByteArrayView descricao, Filtragem filtragem,
                      QByteArrayView atributo)
{
    const Rotulo rotulo{id, Aparado(tag), descricao};
    const int casas = CasasDecimais(tipo);
    // The separator is part of the formatted text, so both limits grow by one: sizes 3 to 15
    // become 4 to 16, and "1.50" meets the minimum.
    if (casas > 0 && !Opcoes.SuprimirDecimais) {
        ++minimo;
        ++maximo;
    }
    // A number is looked at up to three times, and made from a double or a text only once.
    const Valor conteudo = casas > 0 || tipo == tcInt ? valor.ComoNumero() : valor;
    // A text that is no number is written as it is, and said to be wrong, never written as a 0.
    const bool naoNumerico = (casas > 0 || tipo == tcInt) && conteudo.NaoNumerico();
    Formatar(naoNumerico ? tcStr : tipo, minimo, ocorrencia, conteudo);
    if (naoNumerico)
        wAlerta(rotulo, alerta::kInvalido);
    // Worked out once for two uses: it lets the size be taken from the byte count, and later lets
    // the element skip the filter.
    const bool simples = DispensaFiltro(texto_);

    const bool presente = !texto_.isEmpty() || ocorrencia == Obrigatorio;
    if (presente) {
        if (tipo == tcEsp && !SoDigitos(QString::fromUtf8(texto_)))
            wAlerta(rotulo, alerta::kInvalido);
        const qsizetype caracteres = simples ? texto_.size() : Caracteres(texto_);
        const QString problema = ProblemaDeTamanho(caracteres, minimo, maximo, ocorrencia);
        if (!problema.isEmpty())
            wAlerta(rotulo, problema);
        else if (casas > 0 && !naoNumerico && conteudo.TemMaisCasasQue(casas))
            wAlerta(rotulo, alerta::kCasasDemais + QString::number(casas));
    }

    // Alerts are already gathered by now; neither the TXT form nor the XML receives the field.
    if (Opcoes.SomenteValidar)
        return;
    // Called even for an optional field left out of the XML, whose value is then empty.
    gtCampo(rotulo.Tag, texto_);
    if (presente)
        EscreverElemento(rotulo.Tag, Aparado(atributo), filtragem == Filtragem::Literal || simples, minimo);
}

/// Leaves the text empty when the value counts as missing.
void TGerador::Formatar(TdfeTipoCampo tipo, int minimo, Ocorrencia ocorrencia, const Valor& valor)
{
    // Setting the size to 0 keeps the buffer's room for the next field, where clear() would give
    // it up.
    texto_.resize(0);
    int casas = CasasDecimais(tipo);
    if (tipo == tcStr || tipo == tcEsp) {
        // Types that are neither text, integer nor decimal are dates or times, which is why this
        // order of tests is enough. An optional number equal to zero falls through all the
        // branches and stays empty, thus missing.
        valor.AcrescentarTexto(texto_);
    } else if (tipo != tcInt && casas == 0) {
        valor.AcrescentarDataOuHora(texto_, tipo);
    } else if (ocorrencia == Obrigatorio || !valor.Zero()) {
        // Only a whole value loses its decimals: 10.00 is written as 10, while 10.50 keeps them.
        if (Opcoes.SuprimirDecimais && !valor.TemMaisCasasQue(0))
            casas = 0;
        valor.AcrescentarNumero(texto_, casas, Opcoes.DecimalChar);
        CompletarComZeros(texto_, minimo);
    }
}

QString TGerador::ProblemaDeTamanho(qsizetype tamanho, int minimo, int maximo, Ocorrencia ocorrencia) const
{
    // A minimum of 0 lets a required field be empty without an alert; wCampoCNPJ relies on this
    // for parties abroad.
    if (tamanho == 0)
        return ocorrencia == Obrigatorio && minimo > 0 ? alerta::kVazio : QString();
    if (tamanho > maximo)
        return alerta::kMaior + (" [" + texto_ + ']');
    // A single character is never reported as short: with a minimum of 8, three characters raise
    // the alert and one does not.
    if (tamanho < minimo && tamanho > 1)
        return alerta::kMenor + (" [" + texto_ + ']');
    return {};
}

void TGerador::EscreverElemento(QByteArrayView tag, QByteArrayView atributo, bool tal, int minimo)
{
    QByteArray& xml = ArquivoFormatoXML;
    IniciarLinha(nivel_);
    // Without an attribute no blank is written, so the tag is "<x>" and not "<x >".
    const QByteArrayView separador = atributo.isEmpty() ? ""_bv : " "_bv;
    if (texto_.isEmpty() && Opcoes.TagVaziaNoFormatoResumido) {
        Acrescentar(xml, "<"_bv, tag, separador, atributo, "/>"_bv);
    } else if (tal) {
        Acrescentar(xml, "<"_bv, tag, separador, atributo, ">"_bv, QByteArrayView(texto_), "</"_bv, tag, ">"_bv);
    } else {
        Acrescentar(xml, "<"_bv, tag, separador, atributo, ">"_bv);
        EscreverTextoFiltrado(minimo);
        Acrescentar(xml, "</"_bv, tag, ">"_bv);
    }
    TerminarLinha();
}

void TGerador::EscreverTextoFiltrado(int minimo)
{
    const FiltroDeTexto filtro{Opcoes.RetirarAcentos, Opcoes.RetirarEspacos, minimo};
    ArquivoFormatoXML.append(FiltrarTextoXML(QString::fromUtf8(texto_), filtro).toUtf8());
}

void TGerador::wCampoCNPJCPF(QByteArrayView idCNPJ, QByteArrayView idCPF, const QString& numero, Ocorrencia ocorrencia,
                             Zeros zeros)
{
    QString digitos = SomenteNumeros(numero);
    // No digits at all counts as a CNPJ, so an empty required number gives an empty CNPJ element,
    // or one of zeros when filling is on.
    const bool cpf = !digitos.isEmpty() && digitos.size() <= kDigitosDoCpf;
    const int tamanho = cpf ? kDigitosDoCpf : kDigitosDoCnpj;
    // The kind is chosen before zeros are added: 10 digits become a CPF of 11, and 12 digits a
    // CNPJ of 14.
    if (zeros == Zeros::Preencher && (!digitos.isEmpty() || ocorrencia == Obrigatorio))
        digitos = ZerosEsquerda(digitos, tamanho);

    const Rotulo rotulo = cpf ? Rotulo{idCPF, "CPF", "CPF"} : Rotulo{idCNPJ, "CNPJ", "CNPJ"};
    wCampo(tcStr, rotulo.ID, rotulo.Tag, 0, tamanho, ocorrencia, digitos, rotulo.Descricao);
    if (digitos.isEmpty())
        return;
    if (!(cpf ? CPFValido(digitos) : CNPJValido(digitos)))
        wAlerta(rotulo, alerta::kInvalido);
    // Reached by numbers longer than a CNPJ, or by short ones when no zeros were added. Both ids
    // are named, as the length leaves the kind in doubt.
    if (digitos.size() != tamanho)
        wAlerta({idCNPJ.toByteArray() + '-' + idCPF.toByteArray(), "CNPJ-CPF", "CNPJ/CPF"}, alerta::kInvalido);
}

void TGerador::wCampoCNPJ(QByteArrayView id, const QString& numero, int cPais, Ocorrencia ocorrencia)
{
    const Rotulo rotulo{id, "CNPJ", "CNPJ(MF)"};
    if (cPais != kCodigoBrasil) {
        // The number given is ignored, and limits of 0 keep the empty element free of alerts.
        wCampo(tcStr, id, rotulo.Tag, 0, 0, Obrigatorio, "", rotulo.Descricao);
        return;
    }
    const QString digitos = SomenteNumeros(numero);
    wCampo(tcEsp, id, rotulo.Tag, kDigitosDoCnpj, kDigitosDoCnpj, ocorrencia, digitos, rotulo.Descricao);
    if (!digitos.isEmpty() && !CNPJValido(digitos))
        wAlerta(rotulo, alerta::kInvalido);
}

void TGerador::wGrupoNFSe(QByteArrayView texto, QByteArrayView id, bool identar)
{
    // The prefix goes after the slash, "/Rps" becoming "/ns2:Rps" with the prefix "ns2:", so that
    // wGrupo still sees a closing tag.
    wGrupo(texto.toByteArray().insert(texto.startsWith('/') ? 1 : 0, Prefixo), id, identar);
}

void TGerador::wCampoNFSe(TdfeTipoCampo tipo, QByteArrayView id, QByteArrayView tag, int minimo, int maximo,
                          Ocorrencia ocorrencia, const Valor& valor, QByteArrayView descricao, Filtragem filtragem,
                          QByteArrayView atributo)
{
    wCampo(tipo, id, Prefixo + tag.trimmed().toByteArray(), minimo, maximo, ocorrencia, valor, descricao, filtragem,
           atributo);
}

void TGerador::wAlerta(const Rotulo& rotulo, const QString& mensagem)
{
    if (mensagem.trimmed().isEmpty())
        return;
    // The message is put in last because it may quote the field's content: a marker such as %TAG%
    // inside it stays as text.
    ListaDeAlertas << QString(Opcoes.FormatoAlerta)
                          .replace("%TAGNIVEL%", CaminhoAberto())
                          .replace("%TAG%", QString::fromUtf8(rotulo.Tag.trimmed()))
                          .replace("%ID%", QString::fromUtf8(rotulo.ID.trimmed()))
                          .replace("%DESCRICAO%", QString::fromUtf8(rotulo.Descricao.trimmed()))
                          .replace("%MSG%", mensagem);
}

void TGerador::AnotarNoCaminho(QByteArrayView texto)
{
    if (!texto.startsWith('/')) {
        gruposAbertos_.emplace_back(Vista(texto));
        return;
    }
    const std::string_view nome = Vista(texto.sliced(1));
    const auto aberto = std::find_if(gruposAbertos_.rbegin(), gruposAbertos_.rend(),
                                     [&](std::string_view grupo) { return grupo.substr(0, grupo.find(' ')) == nome; });
    // Closing drops the innermost group of that name and all opened after it: with a, b and c
    // open, "/b" leaves a. A name that is not open changes nothing.
    if (aberto != gruposAbertos_.rend())
        gruposAbertos_.erase(std::prev(aberto.base()), gruposAbertos_.end());
}

QString TGerador::CaminhoAberto() const
{
    QString caminho;
    for (const std::string& grupo : gruposAbertos_) {
        // Ignored groups are only hidden here; they stay on the stack so that their closing tags
        // still find them.
        if (!ComecaComAlgum(grupo, IgnorarTagNivel))
            caminho += '<' + QString::fromStdString(grupo) + '>';
    }
    return caminho;
}

void TGerador::IniciarLinha(int nivel)
{
    if (Opcoes.IdentarXML && nivel > 0)
        ArquivoFormatoXML.append(qsizetype{nivel} * Opcoes.TamanhoIdentacao, ' ');
}

void TGerador::TerminarLinha()
{
    if (Opcoes.IdentarXML)
        ArquivoFormatoXML.append("\r\n");
}

void TGerador::gtNivel(QByteArrayView id)
{
    // The id is copied, as the caller's bytes need not outlive the call.
    IDNivel = Vista(id);
    if (!LayoutArquivoTXT.Vazio())
        LayoutArquivoTXT.AbrirRegistros(QString::fromUtf8(id));
}

void TGerador::gtCampo(QByteArrayView tag, QByteArrayView valor)
{
    if (!LayoutArquivoTXT.Vazio())
        LayoutArquivoTXT.Preencher(QString::fromStdString(IDNivel), QString::fromUtf8(tag), QString::fromUtf8(valor));
}

void TGerador::RegistrarAtributos(QByteArrayView texto)
{
    if (LayoutArquivoTXT.Vazio())
        return;
    // Attributes written inside a group's text are already escaped, so their references are
    // resolved before the values go to the TXT form. Only values in double quotes are found.
    static const QRegularExpression atributo(R"re(([^\s=]+)="([^"]*)")re");
    for (const auto& achado : atributo.globalMatch(QString::fromUtf8(texto)))
        gtCampo(achado.captured(1).toUtf8(), ResolverReferencias(achado.captured(2)).toUtf8());
}

void TGerador::gtAjustarRegistros(const QString& idDoDocumento)
{
    // The TXT text is made only here, so this comes after the document's last group and field.
    ArquivoFormatoTXT = LayoutArquivoTXT.Concluir(idDoDocumento);
}

} // namespace velvora::dfe
