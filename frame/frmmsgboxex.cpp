#include "frmmsgboxex.h"

#include "dialogframe.h"
#include "helpers.h"
#include "programicon.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>

#include <cmath>

namespace frame {
namespace {

constexpr int kPromptLeft = 300;
constexpr int kPromptTop = 300;
constexpr int kPromptWidth = 4500;
constexpr int kButtonWidth = 1200;
constexpr int kButtonHeight = 360;

// Shows every character of a masked field as the caller's character.
class PasswordStyle final : public QProxyStyle {
public:
    explicit PasswordStyle(QChar mask) : mask_(mask) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter) return mask_.unicode();
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    QChar mask_;
};

}  // namespace

frmMsgBoxEx::frmMsgBoxEx(MsgBoxExRequestRecord& request, QWidget* parent) : QDialog(parent), request_(request)
{
    setObjectName(QStringLiteral("frmMsgBoxEx"));
    SetDialogFrame(this, ControlBox::None);
    SetDesignedOuterSize(this, 5088, 3192);

    lblPrompt = new QLabel(this);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setTextFormat(Qt::PlainText);
    lblPrompt->setWordWrap(true);
    lblPrompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(lblPrompt, kPromptLeft, kPromptTop, kPromptWidth, 200);

    txtInput = new QLineEdit(this);
    txtInput->setObjectName(QStringLiteral("txtInput"));
    PlaceTwips(txtInput, 300, 2200, 4500, 300);

    auto button = [this](const char* name, int left, int16_t number) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        PlaceTwips(b, left, 2600, kButtonWidth, kButtonHeight);
        HideControl(b);
        connect(b, &QPushButton::clicked, this, [this, number] { press(number); });
        return b;
    };
    cmd1 = button("cmd1", 300, 1);
    cmd2 = button("cmd2", 1950, 2);
    cmd3 = button("cmd3", 3600, 3);
    cmd1->setDefault(true);

    connect(txtInput, &QLineEdit::textChanged, this, [this](const QString& text) { request_.InputText = text; });

    // Load.
    // 1. Icon, prompt (the label takes the height of its wrapped text), caption.
    setWindowIcon(ProgramIcon());
    lblPrompt->setText(request_.Prompt);
    const int promptPixels = request_.Prompt.isEmpty() ? lblPrompt->fontMetrics().height()
                                                       : lblPrompt->heightForWidth(lblPrompt->width());
    lblPrompt->resize(lblPrompt->width(), promptPixels);
    setWindowTitle(request_.Title);
    const int promptBottom = TopTwips(lblPrompt) + HeightTwips(lblPrompt);

    // 2. The input field 200 twips below the prompt.
    const int inputTop = promptBottom + 200;
    MoveTwips(txtInput, LeftTwips(txtInput), inputTop);
    const bool showInput = request_.ShowInput != 0;
    txtInput->setVisible(showInput);
    txtInput->setEnabled(showInput);
    if (!request_.PasswordChar.isEmpty()) {
        auto* style = new PasswordStyle(request_.PasswordChar.at(0));
        style->setParent(this);
        txtInput->setStyle(style);
        txtInput->setEchoMode(QLineEdit::Password);
    }
    txtInput->setText(request_.InputText);
    // Typing replaces the default, as it does when the field gets the focus later.
    txtInput->selectAll();

    // 3. The buttons 400 twips below the field's top, or 200 below the prompt.
    const int buttonTop = showInput ? inputTop + 400 : promptBottom + 200;
    for (QPushButton* b : {cmd1, cmd2, cmd3}) MoveTwips(b, LeftTwips(b), buttonTop);

    // 4. The client area ends at least 300 twips below the buttons: the outer height
    // starts at h and grows two pixels at a time.
    const int h = buttonTop + kButtonHeight + 300;
    int clientPixels = platform::TwipsToPixelsY(h - DialogFrameHeightTwips);
    while (platform::PixelsToTwipsY(clientPixels) < h) clientPixels += 2;
    // The designed width, or wider where the caption needs it.
    resize(width(), clientPixels);
    FitCaption(this);
    setFixedSize(size());

    // 5. The first ButtonCount buttons. A box needs a button to close by, so at least
    // the first one is shown.
    const int16_t count = request_.ButtonCount;
    ShowControl(cmd1);
    cmd1->setText(request_.Button1Caption);
    if (count > 1) {
        ShowControl(cmd2);
        cmd2->setText(request_.Button2Caption);
    }
    if (count > 2) {
        ShowControl(cmd3);
        cmd3->setText(request_.Button3Caption);
    }

    // 6. Horizontal places.
    const double clientWidth = ClientWidth(this);
    auto placeLeft = [buttonTop](QPushButton* b, double left) {
        b->move(platform::TwipsToPixelsX(left), platform::TwipsToPixelsY(buttonTop));
    };
    if (count <= 1) {
        placeLeft(cmd1, (clientWidth - kButtonWidth) / 2);
    } else if (count == 2) {
        placeLeft(cmd1, clientWidth / 3 - kButtonWidth / 2.0);
        placeLeft(cmd2, 2 * clientWidth / 3 - kButtonWidth / 2.0);
    } else {
        MoveTwips(cmd1, 300, buttonTop);
        MoveTwips(cmd2, 1950, buttonTop);
        MoveTwips(cmd3, 3600, buttonTop);
    }

    // 7. Centred on the screen.
    CenterForm(this);
}

void frmMsgBoxEx::press(int16_t button)
{
    request_.Result = button;
    done(button);
}

}  // namespace frame
