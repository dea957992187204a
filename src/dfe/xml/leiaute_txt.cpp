/*
 * Parses templates once and keeps them by group ID, then copies an ID's records to the end of one
 * list at each opening. Values go into those copies, never into the templates, so a group must be
 * opened before its fields are filled. The final text follows the order of opening.
 */
#include "dfe/xml/leiaute_txt.h"

#include "base/texto.h"

#include <algorithm>

namespace velvora::dfe {
namespace {

constexpr QChar kTerminador = u'¨';

/// Templates are in upper case, but a record such as N10a is named with a small final letter.
QString NomeDoRegistro(QString nome)
{
    if (nome.size() >= 3 && nome != "NOTA FISCAL")
        nome.back() = nome.back().toLower();
    return nome;
}

} // namespace

LeiauteTxt::LeiauteTxt(const QStringList& modelos)
{
    for (const QString& modelo : modelos) {
        const qsizetype fimDaMarca = modelo.indexOf('>');
        if (fimDaMarca > 0)
            modelos_[modelo.left(fimDaMarca).section('<', 1).toUpper()].push_back(
                LerModelo(modelo.mid(fimDaMarca + 1)));
    }
}

LeiauteTxt::Registro LeiauteTxt::LerModelo(const QString& modelo)
{
    QStringList partes = modelo.trimmed().toUpper().split('|');
    // A record with no open place counts as used from the start, since no value can come to mark
    // it.
    Registro registro{NomeDoRegistro(partes.takeFirst()), {}, !modelo.contains(kTerminador)};
    for (const QString& parte : partes) {
        const bool aberto = parte.endsWith(kTerminador);
        registro.campos.push_back({aberto ? parte.chopped(1) : parte, aberto});
    }
    return registro;
}

void LeiauteTxt::AbrirRegistros(const QString& id)
{
    const auto modelos = modelos_.constFind(id.toUpper());
    if (modelos == modelos_.constEnd())
        return;
    // Positions, unlike pointers, survive the vector's growth, and are taken before it: with three
    // records present and two templates, the range is 3 up to but excluding 5.
    ultimaAbertura_[modelos.key()] = {registros_.size(), registros_.size() + modelos->size()};
    registros_.insert(registros_.end(), modelos->begin(), modelos->end());
}

void LeiauteTxt::Preencher(const QString& id, const QString& tag, const QString& valor)
{
    // An ID never opened gives the range 0 to 0, so its value is dropped.
    const Abertura abertura = ultimaAbertura_.value(id.toUpper());
    for (size_t i = abertura.primeiro; i < abertura.fim; ++i) {
        Registro& registro = registros_[i];
        const auto lugar = std::ranges::find_if(registro.campos, [&](const Campo& campo) {
            return campo.aberto && campo.texto.compare(tag, Qt::CaseInsensitive) == 0;
        });
        // Filling closes the place, so a second value for the same tag takes the record's next
        // open place of that tag.
        if (lugar != registro.campos.end()) {
            *lugar = {CampoDeLista(valor), false};
            registro.usado = true;
        }
    }
}

QString LeiauteTxt::Concluir(const QString& idDoDocumento) const
{
    QString texto;
    for (const Registro& registro : registros_) {
        if (!registro.usado)
            continue;
        texto += registro.nome;
        for (const Campo& campo : registro.campos) {
            texto += '|';
            if (!campo.aberto)
                texto += campo.texto == "^ID^" ? idDoDocumento : campo.texto;
        }
        texto += "\r\n";
    }
    return texto;
}

} // namespace velvora::dfe
